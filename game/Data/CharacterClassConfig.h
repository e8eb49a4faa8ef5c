#pragma once

#include <string>
#include <vector>

#include "engine/Content/AssetRef.h"
#include "game/Data/CharacterClass.h"
#include "game/Data/ItemsManager.h"

namespace Engine {
class SceneObject;
}
namespace Quorvane2::inline Items {
class WeaponData;
}

namespace Quorvane2::inline Data {

class CharacterSkinData;
class ClassSkillGroupManager;
class InGameShopDataVariable;

struct CharacterClassConfigData : Object {
    bool isUnlocked = false;
    SavedItems items;
    int inventorySlot = 0;
    int classLevel = 1;
    double classExp = 0; ///< All that was gained since level 1.
    int currentSkin = 0;

    /// A new player's record, which keeps only the first flag.
    Ref<CharacterClassConfigData> CreateCopy() const;
};

/// One hero class: what designers set for it, and the player's progress and gear.
class CharacterClassConfig : public BaseVariable<Ref<CharacterClassConfigData>> {
public:
    /// One great gain can carry a hero past the level at which gains stop, but nothing goes past this.
    static constexpr int LevelCeiling = 1000;

    Ref<CharacterClassConfigData> CreateCopyInitializeValue() const override;

    /// Builds the talents and items from the save. May be repeated.
    void Load();

    /// Back to a new player's progress.
    void ResetValidate() { SetValue(CreateCopyInitializeValue()); }

    bool IsUnlocked() const { return Value()->isUnlocked; }

    /// A class that was locked also becomes the current one.
    void UnlockClass();

    // Level and talents

    int Level() const { return Value()->classLevel; }
    double Exp() const { return Value()->classExp; }

    /// Does nothing at the highest level. However many levels it brings, `onLevelChanged` runs once. It does not save.
    void IncreaseExp(double exp, const Delegate<>& onExpChanged = {}, const Delegate<>& onLevelChanged = {});

    /// Whether some tier is waiting for the player's pick.
    bool CanUnlockTalent() const { return canUnlockTalent; }
    void CalculateCanUnlockTalent();

    /// Talents cost no points, so these do nothing.
    void AddSkillPoint(int /*value*/, const std::string& /*sourceEvent*/) {}
    void SpendSkillPoint(int /*value*/, const std::string& /*sourceEvent*/) {}

    // Items. The profile moves them between a class and the shared inventory.

    const ItemList& Items() const { return items; }
    ItemList InventoryItems() const { return UnwornItems(items); }
    std::vector<Ref<EquipmentData>> GetAllEquippedEquipment() const;
    EquipmentData* GetEquippedEquipment(SlotIndex slotIndex) const;

    void LoadItems();
    void StoreItems() const;

    /// Gives up whatever is not worn.
    ItemList ValidateItems();

    /// Swaps one item for the other in the list; either may be null. Slots and owners are the caller's business.
    void EquipEquipment(EquipmentData* newEquipment, bool storeData, EquipmentData* curEquipment);

    /// Takes it off. Returns it if the class held it.
    EquipmentData* UnEquipEquipment(EquipmentData* equipment, bool storeData);
    void RemoveItem(ItemData* itemData);

    // Skins

    void ChangeSkin(const std::string& skinId);

    /// Null only when the class has none.
    CharacterSkinData* GetCurrenSkin() const;
    CharacterSkinData* GetSkinById(const std::string& skinId) const;
    const std::vector<Ref<CharacterSkinData>>& CharacterSkins() const { return characterSkins; }

    // Settings

    CharacterClass GetCharacterClass() const { return characterClass; }
    const std::string& CharacterClassName() const { return characterName; }
    std::string Title() const;
    std::string Description() const;
    int Complexity() const { return complexity; }
    int BaseHp() const { return baseHp; }
    const AssetRef<SceneObject>& CharacterTemplateRef() const { return characterTemplateRef; }
    const std::vector<Ref<ParameterModify>>& ClassParameterModifies() const { return classParameterModifies; }

    /// The template of what the hero holds when no melee weapon is equipped.
    WeaponData* DefaultWeapon() const { return defaultWeapon.Get(); }
    const Ref<Sprite>& ClassBoardSelect() const { return classBoardSelect; }
    const Ref<Sprite>& ClassIcon() const { return classIcon; }
    ClassSkillGroupManager& SkillGroupManager() const { return *skillGroupManager; }
    InGameShopDataVariable& GetInGameShopDataVariable() const { return *inGameShopDataVariable; }

    void Validate(Validation& check) const override;

    Signal<> OnUnlocked;
    Signal<CharacterClass> OnChangeClass; ///< It has just been unlocked, and asks to become current.
    Signal<> OnChangeSkin;
    Signal<> OnEquipmentChangedEvent;

private:
    DESCRIBED(CharacterClassConfig);

    void RepairProgress() const;

    /// Each weapon puts its animator controller in place of the hero's, so the hero's own skills must hold in each.
    void RequireOwnSkillStates(Validation& check) const;

    std::string characterName;
    std::string title;
    std::string description;
    int complexity = 0;
    CharacterClass characterClass = CharacterClass::VezaRozudora;
    AssetRef<SceneObject> characterTemplateRef;
    std::vector<Ref<ParameterModify>> classParameterModifies;
    std::vector<Ref<CharacterSkinData>> characterSkins;
    int baseHp = 100;
    Ref<WeaponData> defaultWeapon;
    Ref<Sprite> classBoardSelect;
    Ref<Sprite> classIcon;
    Ref<ClassSkillGroupManager> skillGroupManager;
    Ref<ItemsManager> itemsManager;
    Ref<InGameShopDataVariable> inGameShopDataVariable;

    ItemList items;
    bool canUnlockTalent = false;
};

} // namespace Quorvane2::inline Data

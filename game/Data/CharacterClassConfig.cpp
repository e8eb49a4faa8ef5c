#include "game/Data/CharacterClassConfig.h"

#include <algorithm>

#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Text/Localization.h"
#include "game/Data/CharacterSkinData.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/Data/Talents.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/SkillAnimations.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/GameFormula.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline Data {

ENGINE_ENUM(CharacterClass, VezaRozudora, Flayer, Forester);

ENGINE_TYPE(CharacterClassConfigData, Object) {
    FIELD(isUnlocked);
    FIELD(items);
    FIELD(inventorySlot);
    FIELD(classLevel);
    FIELD(classExp);
    FIELD(currentSkin);
    type.Saved("Quorvane2.Data.CharacterClassConfigData");
}

ENGINE_TYPE(CharacterClassConfig, BaseVariable<Ref<CharacterClassConfigData>>) {
    FIELD(characterName);
    FIELD(title).Term();
    FIELD(description).Term();
    FIELD(complexity);
    FIELD(characterClass);
    FIELD(characterTemplateRef);
    FIELD(classParameterModifies);
    FIELD(characterSkins);
    FIELD(baseHp).AtLeast(0);
    FIELD(defaultWeapon);
    FIELD(classBoardSelect);
    FIELD(classIcon);
    FIELD(skillGroupManager).Required();
    FIELD(itemsManager).Default("profile/items");
    FIELD(inGameShopDataVariable);
    METHOD(UnlockClass);
}

Ref<CharacterClassConfigData> CharacterClassConfigData::CreateCopy() const {
    auto fresh = New<CharacterClassConfigData>();
    fresh->isUnlocked = isUnlocked;
    fresh->inventorySlot = EquipmentUtils::DefaultClassSlot;
    return fresh;
}

Ref<CharacterClassConfigData> CharacterClassConfig::CreateCopyInitializeValue() const {
    return (initializeValue ? initializeValue : New<CharacterClassConfigData>())->CreateCopy();
}

void CharacterClassConfig::Load() {
    RepairProgress();
    skillGroupManager->OnChanged.Remove(this, &CharacterClassConfig::CalculateCanUnlockTalent);
    skillGroupManager->OnChanged.Add(this, &CharacterClassConfig::CalculateCanUnlockTalent);
    skillGroupManager->Load(*this);
    LoadItems();
    StopListenEvents();
    ListenEvents();
    CalculateCanUnlockTalent();
}

void CharacterClassConfig::RepairProgress() const {
    CharacterClassConfigData& saved = *Value();
    saved.inventorySlot = std::max(saved.inventorySlot, EquipmentUtils::DefaultClassSlot);
    saved.classLevel = std::clamp(saved.classLevel, 1, LevelCeiling);
    const bool plausible = saved.classExp >= 0 && saved.classExp <= GameFormula::GetPlayerEXPRequired(LevelCeiling + 1);
    if (!plausible) saved.classExp = GameFormula::GetPlayerEXPRequired(saved.classLevel);
}

void CharacterClassConfig::UnlockClass() {
    const bool wasLocked = !std::exchange(Value()->isUnlocked, true);
    Save(wasLocked);
    OnUnlocked.Invoke();
    if (wasLocked) OnChangeClass.Invoke(characterClass);
}

void CharacterClassConfig::IncreaseExp(double exp, const Delegate<>& onExpChanged, const Delegate<>& onLevelChanged) {
    CharacterClassConfigData& saved = *Value();
    const int levelBefore = saved.classLevel;
    if (levelBefore >= EquipmentUtils::HeroMaxLevel) return;
    saved.classExp += exp;
    while (saved.classLevel < LevelCeiling &&
           saved.classExp >= GameFormula::GetPlayerEXPRequired(saved.classLevel + 1)) {
        ++saved.classLevel;
    }
    onExpChanged();
    if (saved.classLevel == levelBefore) return;
    CalculateCanUnlockTalent();
    onLevelChanged();
}

void CharacterClassConfig::CalculateCanUnlockTalent() {
    canUnlockTalent = std::ranges::any_of(skillGroupManager->ClassSkillGroups(),
                                          [](const auto& group) { return group->CanUnlockSkillTalent(); });
}

std::vector<Ref<EquipmentData>> CharacterClassConfig::GetAllEquippedEquipment() const {
    std::vector<Ref<EquipmentData>> worn;
    for (const auto& item : items) {
        auto* equipment = item.As<EquipmentData>();
        if (equipment && equipment->IsEquipped()) worn.push_back(equipment);
    }
    return worn;
}

EquipmentData* CharacterClassConfig::GetEquippedEquipment(SlotIndex slotIndex) const {
    for (const auto& item : items) {
        auto* equipment = item.As<EquipmentData>();
        if (equipment && equipment->GetSlotIndex() == slotIndex) return equipment;
    }
    return nullptr;
}

void CharacterClassConfig::LoadItems() {
    items = itemsManager->LoadAll<ItemData>(Value()->items, true);
}

void CharacterClassConfig::StoreItems() const {
    Value()->items = ItemsManager::StoreAll(items);
}

ItemList CharacterClassConfig::ValidateItems() {
    ItemList unworn = InventoryItems();
    for (const auto& item : unworn) std::erase(items, item);
    StoreItems();
    Save(false);
    OnEquipmentChangedEvent.Invoke();
    return unworn;
}

void CharacterClassConfig::EquipEquipment(EquipmentData* newEquipment, bool storeData, EquipmentData* curEquipment) {
    std::erase(items, curEquipment);
    if (newEquipment) items.push_back(newEquipment);
    StoreItems();
    Save(storeData);
    OnEquipmentChangedEvent.Invoke();
}

EquipmentData* CharacterClassConfig::UnEquipEquipment(EquipmentData* equipment, bool storeData) {
    bool wasHeld = false;
    if (equipment) {
        equipment->LeaveSlot();
        wasHeld = std::erase(items, equipment) > 0;
        StoreItems();
    }
    Save(storeData);
    OnEquipmentChangedEvent.Invoke();
    return wasHeld ? equipment : nullptr;
}

void CharacterClassConfig::RemoveItem(ItemData* itemData) {
    auto* equipment = dynamic_cast<EquipmentData*>(itemData);
    if (!equipment) return;
    if (equipment->IsEquipped()) UnEquipEquipment(equipment, false);
    std::erase(items, equipment);
    StoreItems();
    Save(true);
}

void CharacterClassConfig::ChangeSkin(const std::string& skinId) {
    if (const CharacterSkinData* skin = GetSkinById(skinId)) {
        const auto place = std::find(characterSkins.begin(), characterSkins.end(), skin);
        Value()->currentSkin = static_cast<int>(place - characterSkins.begin());
        Save(true);
    }
    OnChangeSkin.Invoke();
}

CharacterSkinData* CharacterClassConfig::GetCurrenSkin() const {
    return ClampedRow(characterSkins, Value()->currentSkin).Get();
}

CharacterSkinData* CharacterClassConfig::GetSkinById(const std::string& skinId) const {
    return FindAsset(characterSkins, skinId, &CharacterSkinData::Id);
}

void CharacterClassConfig::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    RequireOwnSkillStates(check);
}

void CharacterClassConfig::RequireOwnSkillStates(Validation& check) const {
    const SceneObject* hero = characterTemplateRef.Load();
    if (!hero) return;
    const EquipmentManager* equipment = itemsManager ? itemsManager->GetEquipmentManager() : nullptr;
    EquipmentList weapons = equipment ? equipment->WeaponsFor(characterClass) : EquipmentList();
    if (defaultWeapon) weapons.insert(weapons.begin(), defaultWeapon);
    const std::vector<const Skill*> skills = SkillsOn(*hero);
    for (const Ref<EquipmentData>& each : weapons) {
        const auto* weapon = each.As<WeaponData>();
        if (!weapon || !weapon->AnimatorOverride()) continue;
        const std::string carrier = fmt::format("which the weapon at {} gives {}",
                                                check.PlaceOf(*weapon, "animatorOverride", "defaultWeapon").ToString(),
                                                characterTemplateRef.Name());
        for (const Skill* skill : skills)
            RequireAnimatorStates(*skill, *weapon->AnimatorOverride(), check, "characterTemplateRef", carrier);
    }
}

std::string CharacterClassConfig::Title() const {
    return Localization::Translate(title);
}

std::string CharacterClassConfig::Description() const {
    return Localization::Translate(description);
}

} // namespace Quorvane2::inline Data

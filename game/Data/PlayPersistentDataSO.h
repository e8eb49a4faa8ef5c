#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/Analytics/AnalyticsProfile.h"
#include "game/Actor/Player/PlayerConfig.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/CurrencyDataSO.h"
#include "game/Items/GemData.h"

namespace Velmora::inline Events {
class ShowPopupEvent;
}
namespace Quorvane2::inline GamePlay {
class MissionConfigData;
class MissionConfigManager;
class RunData;
} // namespace Quorvane2::inline GamePlay
namespace Quorvane2::inline Items {
class GemCombineData;
}
namespace Quorvane2::inline Tutorials {
class TutorialFeature;
}
namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline Data {

/// One piece of a new player's gear.
struct EquipmentBonusData {
    Ref<EquipmentData> equipmentData;
    EquipmentRank equipmentRank = EquipmentRank::Common;
    int power = 1; ///< Its level.
    int gemSlot = 0;
};

/// The player's profile, through which the game reads and changes all that the player owns. Worn items are with their
/// class; the rest share one inventory. Everything here assumes that `Load` has run.
class PlayPersistentDataSO : public BaseVariable<Ref<SecuredPlayPersistentData>>, public IAnalyticsProfile {
public:
    Ref<SecuredPlayPersistentData> CreateCopyInitializeValue() const override;

    /// Builds everything from the save, after the equipment and gem catalogues have been initialised. May be repeated.
    void Load();

    /// Makes a fresh stat sheet for the current class.
    void LoadParameters();
    const PlayerStat& GetPlayerStat() const { return playerStat; }

    // ---- The current hero

    /// Null before `Load`.
    CharacterClassConfig* CurrentCharacterClass() const;
    const AssetRef<SceneObject>& CharacterTemplateRef() const { return Hero().CharacterTemplateRef(); }
    int CharacterClassLevel() const { return Hero().Level(); }
    bool CanUnlockTalent() const { return Hero().CanUnlockTalent(); }

    /// The mean level of the gear worn, and at least 1.
    int GetHeroPower() const;

    /// With the hero's bonus, and shown over its head. Neither call saves, or counts while a tutorial forbids it.
    void IncreaseEXP(double exp);
    void IncreaseAllUnlockedCharactersEXP(double exp);

    /// Within the current level: what has been gained, what the whole level takes, and the one by the other.
    double CurrentLevelEXP() const;
    double EXPToNextLevel() const;
    float CurrentExpRatio() const { return static_cast<float>(CurrentLevelEXP() / EXPToNextLevel()); }
    float DailyQuestExpBonus() const { return 0; }

    /// For analytics.
    std::string CurrentHeroLog() const override;
    std::string GetEquipmentAnalytic(SlotIndex slotIndex) const;

    bool IsMissionDataUnlocked(const MissionConfigData* missionConfigData) const;

    // ---- The shared inventory

    const ItemList& Items() const { return items; }
    ItemList InventoryItems() const { return UnwornItems(items); }
    int UsedSlot() const { return static_cast<int>(InventoryItems().size()); }
    bool IsInfiniteSlot() const { return Value()->inventoryInfinite > 0; }

    /// Can be negative.
    int RemainSlot() const;

    /// Whether `add` more items would not fit.
    bool CheckInventoryFull(int add) const { return !IsInfiniteSlot() && RemainSlot() < add; }
    bool CheckContainItem(const ItemData* itemData) const;

    /// Whether or not there is room. Epic and unique items arrive locked. The last two arguments change nothing.
    void ReceiveNewEquipments(std::vector<Ref<EquipmentData>> equipments, bool write, bool isTakeByClass = false,
                              CharacterClass characterClass = {});

    /// Removes it from the inventory, or else from the current class. The caller pays the player.
    void SellItem(ItemData* itemData, bool isStashInventory);
    void RemoveItem(ItemData* itemData);
    void ClearItems();

    /// There is only the one inventory, so these do nothing.
    void StashEquipment(ItemData*) {}
    void UnStashEquipment(ItemData*) {}

    /// Bring the saved records up to date with the lists.
    void StoreItems() const { Value()->items = ItemsManager::StoreAll(items); }
    void StoreGems() const { Value()->gemsBag = ItemsManager::StoreAll(gemsBag); }

    // ---- What the current hero wears

    /// Refuses another class's item, an off-hand beside a two-handed weapon, and a change of an artifact that is busy.
    void EquipEquipment(SlotIndex slot, EquipmentData& newEquipment, bool storeData);
    void UnEquipEquipment(EquipmentData* equipment, bool storeData);
    EquipmentData* GetEquippedEquipment(SlotIndex slotIndex) const { return Hero().GetEquippedEquipment(slotIndex); }
    bool CheckOffHandCanEquip() const;

    /// In a mission, an artifact stays on until its skill is ready. A refusal tells the player why.
    bool CheckCanUnEquipArtifact(SlotIndex slotIndexArtifact) const;

    // ---- The gem bag. `isSaved` asks for a file write, `triggerChanged` for the event.

    const std::vector<Ref<GemData>>& GemsBag() const { return gemsBag; }
    int GetTotalGemById(const std::string& gemId) const;

    /// Tops up the stacks there are, then starts new ones.
    void ReceiveNewGem(const std::string& gemId, int value, bool isSaved);
    void AddGemSlot(const GemData& gemData, int count);

    /// From that very stack.
    void RemoveGem(GemData& gemData, int count, bool triggerChanged, bool isSaved);

    /// Across stacks; nothing when there are too few.
    void RemoveGemById(const std::string& gemId, int count);

    /// Turns whole stacks into rune fragments.
    void SalvageGem(std::vector<Ref<GemData>> gemData, bool triggerChanged, bool isSaved);

    // ---- Currencies

    void AddCurrency(CurrencyType type, int value, const std::string& source, bool isSaved);

    /// False, with nothing changed, when there is too little.
    bool Spend(CurrencyType type, int value, const std::string& source);
    int GetCurrency(CurrencyType type) const { return currencyDataSo->Amount(type); }

    int SoulFragment() const override { return currencyDataSo->SoulFragment(); }
    int EnchantmentPoints() const { return currencyDataSo->EnchantmentPoints(); }
    int PremiumCurrency() const override { return currencyDataSo->PremiumCurrency(); }
    int RuneFragment() const { return currencyDataSo->RuneFragment(); }
    int GachaTicket() const { return currencyDataSo->GachaTicket(); }
    std::int64_t TotalSoulFragment() const override { return currencyDataSo->Value()->totalSoulFragment; }
    std::int64_t TotalPremiumCurrency() const override { return currencyDataSo->Value()->totalPremiumCurrency; }

    /// The event below that belongs to the type; null for an unknown one.
    Signal<int>* CurrencyChangedEvent(CurrencyType type);

    // ---- For testers

    void GetAllGem();
    void AddEnchantpointTest() { AddCurrency(CurrencyType::EnchantmentPoints, 100, "", true); }
    void AddFragmentTest() { AddCurrency(CurrencyType::SoulFragment, 100, "", true); }
    void TestIncreaseEXP() { IncreaseEXP(1500); }

    // ---- What it works with

    CharacterClassManager& GetCharacterClassManager() const { return *characterClassManager; }
    EquipmentManager& GetEquipmentManager() const { return *equipmentManager; }
    GemGroupManager& GetGemGroupManager() const { return *gemGroupManager; }
    GemCombineData& GetGemCombineData() const { return *gemCombineData; }
    MissionConfigManager& GetMissionConfigManager() const { return *missionConfigManager; }
    ItemsManager& GetItemsManager() const { return *itemsManager; }

    void Validate(Validation& check) const override;

    Signal<> OnInventoryChangedEvent;
    Signal<> OnEquipmentChangedEvent;
    Signal<> OnGemBagChangedEvent;

    /// Each with the new amount.
    Signal<int> OnSoulFragmentChangedEvent;
    Signal<int> OnEnchantmentPointsChangedEvent;
    Signal<int> OnPremiumCurrencyChangedEvent;
    Signal<int> OnRuneFragmentChangedEvent;
    Signal<int> OnGachaTicketChangedEvent;

private:
    DESCRIBED(PlayPersistentDataSO);

    /// Throws before `Load`.
    CharacterClassConfig& Hero() const;

    void ValidateRecord();
    void LoadItems();
    void ValidateInventory();
    void BonusFirstTimePlay();
    bool CanEquip(SlotIndex slot, const EquipmentData& equipment) const;
    bool IsArtifactFree(SlotIndex slot) const;
    bool HoldsGemStack(const GemData* stack) const;
    void CommitGems(bool triggerChanged, bool isSaved);
    void GiveExp(CharacterClassConfig& heroClass, double exp);
    void AnnounceCurrency(CurrencyType type);

    Ref<PlayerVariable> player;
    Ref<RunData> runData;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<EquipmentManager> equipmentManager;
    Ref<TutorialFeature> tutorialFeature;
    Ref<Event> heroUpgradeLevel;
    std::vector<EquipmentBonusData> equipmentFirstBonusData;
    Ref<CurrencyDataSO> currencyDataSo;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<CharacterClassManager> characterClassManager;
    Ref<GemGroupManager> gemGroupManager;
    Ref<GemCombineData> gemCombineData;
    Ref<ItemsManager> itemsManager;

    ItemList items;
    std::vector<Ref<GemData>> gemsBag;
    PlayerStat playerStat;
};

} // namespace Quorvane2::inline Data

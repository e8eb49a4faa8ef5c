/*
 * Builds the profile from its save, and handles experience, hero power and currencies. Load works
 * in a fixed order: the record is reset or cleaned, the classes load, records become items, and
 * then come a one-time inventory check and the starting gear. The current class belongs to the
 * class manager, and Hero() throws while there is none. A currency change goes to the currency
 * store first and then out through that currency's event.
 */
#include "game/Data/PlayPersistentDataSO.h"

#include <stdexcept>

#include "engine/Reflection/Describe.h"
#include "framework/Events/PopupEvents.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemCombineData.h"
#include "game/Items/GemGroups.h"
#include "game/Parameters/Parameters.h"
#include "game/Tutorial/TutorialFeature.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/GameFormula.h"
#include "game/Utils/Tables.h"
#include "game/Variables/PlayerVariable.h"

// Loading, experience and currencies. Equipment and gems are in PlayPersistentDataItems.cpp.

namespace Quorvane2::inline Data {

ENGINE_TYPE(EquipmentBonusData) {
    FIELD(equipmentData).Required();
    FIELD(equipmentRank);
    FIELD(power);
    FIELD(gemSlot);
}

// `items`, `gemsBag` and `playerStat` are not listed, since Load and LoadParameters rebuild them.
ENGINE_TYPE(PlayPersistentDataSO, BaseVariable<Ref<SecuredPlayPersistentData>>) {
    FIELD(player).Required();
    FIELD(runData).Required();
    FIELD(showPopupEvent).Required();
    FIELD(equipmentManager).Required();
    FIELD(tutorialFeature).Required();
    FIELD(heroUpgradeLevel).Required();
    FIELD(equipmentFirstBonusData);
    FIELD(currencyDataSo).Required();
    FIELD(missionConfigManager).Required();
    FIELD(characterClassManager).Required();
    FIELD(gemGroupManager).Required();
    FIELD(gemCombineData).Required();
    FIELD(itemsManager).Required();
    METHOD(GetAllGem);
    METHOD(AddEnchantpointTest);
    METHOD(AddFragmentTest);
    METHOD(TestIncreaseEXP);
    METHOD(ClearItems);
}

// Copies even the configured start value, so that changes to the profile do not reach it.
Ref<SecuredPlayPersistentData> PlayPersistentDataSO::CreateCopyInitializeValue() const {
    return (initializeValue ? initializeValue : New<SecuredPlayPersistentData>())->CreateCopy();
}

// ValidateRecord goes first because it may replace the record that the later steps read.
// BonusFirstTimePlay goes last because it needs the current class and adds to the loaded
// inventory; until then `firstTimePlay` must stay 0, as the earlier steps tell a new player by it.
void PlayPersistentDataSO::Load() {
    ValidateRecord();
    characterClassManager->Load();
    LoadItems();
    if (!Value()->isValidateInventory) {
        // A new player has no earlier inventory to check, but is marked as checked all the same.
        if (Value()->firstTimePlay != 0) ValidateInventory();
        Value()->isValidateInventory = true;
        Save(true);
    }
    BonusFirstTimePlay();
}

void PlayPersistentDataSO::ValidateRecord() {
    if (Value()->firstTimePlay == 0) {
        SetValue(CreateCopyInitializeValue());
        for (const auto& heroClass : characterClassManager->CharacterClassConfigs()) heroClass->ResetValidate();
    }
    // The type is tested first, so an id is looked up only for an equipment record.
    std::erase_if(Value()->items, [this](const Ref<SecuredItemSavableData>& record) {
        return !record.As<SecuredEquipmentSavableData>() || !equipmentManager->GetEquipment(record->id);
    });
    // Overwrites the saved size on each load.
    Value()->inventorySlot = EquipmentUtils::DefaultStashSlot;
}

// Inventory items get their saved unique ids back; the flag has no effect on gems.
void PlayPersistentDataSO::LoadItems() {
    items = itemsManager->LoadAll<ItemData>(Value()->items, true);
    gemsBag = itemsManager->LoadAll<GemData>(Value()->gemsBag, false);
}

// What the classes hand over joins the shared inventory. This updates only the record; Load does
// the saving.
void PlayPersistentDataSO::ValidateInventory() {
    for (const auto& heroClass : characterClassManager->CharacterClassConfigs()) {
        std::ranges::copy(heroClass->ValidateItems(), std::back_inserter(items));
    }
    StoreItems();
}

void PlayPersistentDataSO::BonusFirstTimePlay() {
    // Sets the mark and tests its old value in one step, so that a repeated Load gives no second
    // set. A player of another class uses up the mark without getting gear.
    if (std::exchange(Value()->firstTimePlay, 1) == 1) return;
    if (Hero().GetCharacterClass() != CharacterClass::VezaRozudora) return;

    EquipmentList gear;
    for (const EquipmentBonusData& bonus : equipmentFirstBonusData) {
        gear.push_back(bonus.equipmentData->CreateCopy<EquipmentData>());
        gear.back()->SetRankAndLevel({.rank = bonus.equipmentRank, .level = bonus.power, .gemSlot = bonus.gemSlot});
    }
    ReceiveNewEquipments(gear, false);
    // Equipping takes each piece out of the inventory it has just entered. `gear` was passed by
    // copy, so it still holds the pieces here.
    for (const auto& item : gear) EquipEquipment(item->TargetSlot(), *item, false);
}

// The sheet starts from the base health of the class that is current now, so a change of class
// needs another call.
void PlayPersistentDataSO::LoadParameters() {
    const auto parameters = New<Parameters>();
    parameters->Initialize(Hero().BaseHp());
    playerStat = PlayerStat{parameters};
}

CharacterClassConfig* PlayPersistentDataSO::CurrentCharacterClass() const {
    return characterClassManager->GetCurrentCharacterClassConfig();
}

CharacterClassConfig& PlayPersistentDataSO::Hero() const {
    if (!CurrentCharacterClass()) throw std::logic_error("the profile has not been loaded");
    return *CurrentCharacterClass();
}

// Averages four parts, with the artifacts' mean as one of them, and a part that is not worn counts
// as 0. Main weapon 10, off-hand 8, armor 12 and artifacts of 6 and 9 give 0.25 * (10 + 8 + 12 +
// 7.5) = 9.375, so 9.
int PlayPersistentDataSO::GetHeroPower() const {
    if (!CurrentCharacterClass()) return 0;
    const EquipmentList worn = Hero().GetAllEquippedEquipment();

    float artifactLevels = 0;
    float artifacts = 0;
    for (const auto& item : worn) {
        if (item->TargetSlot() != SlotIndex::Artifacts) continue;
        artifactLevels += static_cast<float>(item->Level());
        ++artifacts;
    }
    float total = artifacts > 0 ? artifactLevels / artifacts : 0;
    for (const SlotIndex kind : {SlotIndex::DefaultWeapon, SlotIndex::RangeWeapon, SlotIndex::Armor}) {
        const EquipmentData* item = FindAsset(worn, kind, &EquipmentData::TargetSlot);
        if (item) total += static_cast<float>(item->Level());
    }
    return std::max(1, RoundToInt(0.25f * total));
}

// With an ExpBonus of 0.2, 100 becomes 120, and that is both shown and given. Without a player
// object the plain amount is given and nothing is shown.
void PlayPersistentDataSO::IncreaseEXP(double exp) {
    if (tutorialFeature->value.disableEXP) return;
    if (const Ref<Player> hero = player->Value(); hero && hero->GetParameters()) {
        exp *= 1 + hero->GetParameters()->ExpBonus->Value();
        hero->SpawnExpText(exp);
    }
    GiveExp(Hero(), exp);
}

// Each class gets the plain amount, the current one too: the hero's bonus is not applied here.
void PlayPersistentDataSO::IncreaseAllUnlockedCharactersEXP(double exp) {
    if (tutorialFeature->value.disableEXP) return;
    for (const auto& heroClass : characterClassManager->CharacterClassConfigs()) {
        if (heroClass->IsUnlocked()) GiveExp(*heroClass, exp);
    }
}

// Both ways of gaining experience end here, so both hand the same event to IncreaseExp.
void PlayPersistentDataSO::GiveExp(CharacterClassConfig& heroClass, double exp) {
    heroClass.IncreaseExp(exp, {}, {heroUpgradeLevel.Get(), &Event::Raise});
}

// Exp() is a running total across levels. If level 5 began at 400 and level 6 at 600, a total of
// 450 would give 50 here and 200 from EXPToNextLevel.
double PlayPersistentDataSO::CurrentLevelEXP() const {
    return Hero().Exp() - GameFormula::GetPlayerEXPRequired(Hero().Level());
}

double PlayPersistentDataSO::EXPToNextLevel() const {
    return GameFormula::GetPlayerEXPRequired(Hero().Level() + 1) - GameFormula::GetPlayerEXPRequired(Hero().Level());
}

// Gives text such as c_VezaRozudora_lv_12. Before Load it is empty, where Hero() would throw.
std::string PlayPersistentDataSO::CurrentHeroLog() const {
    if (!CurrentCharacterClass()) return {};
    return fmt::format("c_{}_lv_{}", EnumName(Hero().GetCharacterClass()), Hero().Level());
}

std::string PlayPersistentDataSO::GetEquipmentAnalytic(SlotIndex slotIndex) const {
    const EquipmentData* item = GetEquippedEquipment(slotIndex);
    return item ? fmt::format("id:{}, rank:{}, level:{}", item->Id(), EnumName(item->Rank()), item->Level()) : "";
}

bool PlayPersistentDataSO::IsMissionDataUnlocked(const MissionConfigData* missionConfigData) const {
    return missionConfigManager->IsMissionUnlocked(missionConfigData);
}

// The event follows the change, so listeners receive the new amount.
void PlayPersistentDataSO::AddCurrency(CurrencyType type, int value, const std::string& source, bool isSaved) {
    currencyDataSo->AddCurrency(type, value, source, isSaved);
    AnnounceCurrency(type);
}

bool PlayPersistentDataSO::Spend(CurrencyType type, int value, const std::string& source) {
    if (!currencyDataSo->Spend(type, value, source)) return false;
    AnnounceCurrency(type);
    return true;
}

// A new currency needs a case here; without one the result is null, and AnnounceCurrency stays
// silent.
Signal<int>* PlayPersistentDataSO::CurrencyChangedEvent(CurrencyType type) {
    switch (type) {
    case CurrencyType::SoulFragment: return &OnSoulFragmentChangedEvent;
    case CurrencyType::EnchantmentPoints: return &OnEnchantmentPointsChangedEvent;
    case CurrencyType::PremiumCurrency: return &OnPremiumCurrencyChangedEvent;
    case CurrencyType::RuneFragment: return &OnRuneFragmentChangedEvent;
    case CurrencyType::GachaTicket: return &OnGachaTicketChangedEvent;
    }
    return nullptr;
}

void PlayPersistentDataSO::AnnounceCurrency(CurrencyType type) {
    if (const Signal<int>* changed = CurrencyChangedEvent(type)) changed->Invoke(GetCurrency(type));
}

// BonusFirstTimePlay puts each piece into its TargetSlot, which for an artifact names the kind and
// not a slot to wear it in. An entry without equipment passes this test, as the field itself is
// marked Required.
void PlayPersistentDataSO::Validate(Validation& check) const {
    BaseVariable::Validate(check);
    for (const EquipmentBonusData& bonus : equipmentFirstBonusData) {
        check.Require(!bonus.equipmentData || bonus.equipmentData->TargetSlot() != SlotIndex::Artifacts,
                      "equipmentFirstBonusData", "cannot hold an artifact, which has no one slot to go into");
    }
}

} // namespace Quorvane2::inline Data

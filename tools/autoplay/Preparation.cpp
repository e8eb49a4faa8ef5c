/*
 * Readies a saved profile for play: it starts a runtime, loads the profile, applies the wanted
 * class and level, and saves. The class is switched first, because the levels then go to whichever
 * class is current. A wanted level also brings gear generated at that level and marks the missions
 * as won. An unknown class name ends it with an exception before the final save.
 */
#include "tools/autoplay/Preparation.h"

#include <stdexcept>

#include "framework/DataStorage/GameData.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/Items/EquipmentManager.h"
#include "tests/support/Profile.h"

namespace Autoplay {

using namespace Quorvane2;

namespace {

void ChooseClass(CharacterClassManager& roster, const std::string& name) {
    // Complete only when no class has matched, which is when the error lists it.
    std::string known;
    for (const Ref<CharacterClassConfig>& heroClass : roster.CharacterClassConfigs()) {
        known += " " + heroClass->CharacterClassName();
        if (heroClass->CharacterClassName() != name) continue;
        heroClass->UnlockClass();
        roster.ChangeClass(heroClass->GetCharacterClass());
        roster.Save(false);
        return;
    }
    throw std::runtime_error(fmt::format("There is no class named \"{}\". There are:{}.", name, known));
}

// Each pass grants just the experience still missing for the next level: from level 3 to a wanted
// 5, that is two grants. A hero already at or above the wanted level gets none.
void RaiseLevel(PlayPersistentDataSO& profile, int level) {
    for (int step = profile.CharacterClassLevel(); step < level; ++step)
        profile.CurrentCharacterClass()->IncreaseExp(profile.EXPToNextLevel() - profile.CurrentLevelEXP());
}

/// The first of the catalogue that the hero can wear in each slot.
void Outfit(PlayPersistentDataSO& profile, int level) {
    const EquipmentManager& catalogue = profile.GetEquipmentManager();
    for (const SlotIndex slot : {SlotIndex::DefaultWeapon, SlotIndex::RangeWeapon, SlotIndex::Armor}) {
        for (const Ref<EquipmentData>& kind : catalogue.AllEquipments()) {
            if (kind->TargetSlot() != slot) continue;
            const Ref<EquipmentData> item = catalogue.GenerateNewEquipmentData(*kind, EquipmentRank::Rare, level);
            profile.ReceiveNewEquipments({item}, false);
            profile.EquipEquipment(slot, *item, true);
            // Reading the slot back tells whether the item was accepted. If not, it is removed
            // again before the next kind is tried, so rejected ones do not pile up in the profile.
            if (profile.GetEquippedEquipment(slot) == item.Get()) break;
            profile.RemoveItem(item.Get());
        }
    }
}

void OpenEveryMission(const MissionConfigManager& missions) {
    for (const Ref<MissionConfigData>& mission : missions.Missions()) {
        std::vector<bool>& won = mission->Value()->completedStates;
        // The number of states stays as it was; only their values change.
        won.assign(won.size(), true);
        mission->Save(false);
    }
}

} // namespace

void PrepareSave(const RuntimeSettings& settings, const Preparation& wanted) {
    // With neither wanted, it returns before a runtime starts or a profile is loaded.
    if (wanted.heroClass.empty() && wanted.level == 0) return;
    const Runtime runtime(settings);
    Time::SetDeviceUtc(Testing::Sandbox::StartUtc);
    PlayPersistentDataSO& profile = Testing::LoadProfile();
    if (!wanted.heroClass.empty()) ChooseClass(profile.GetCharacterClassManager(), wanted.heroClass);
    if (wanted.level > 0) {
        RaiseLevel(profile, wanted.level);
        Outfit(profile, wanted.level);
        OpenEveryMission(profile.GetMissionConfigManager());
    }
    profile.CurrentCharacterClass()->Save(false);
    profile.Save(true);
    // Runs while `runtime` still exists, since that is destroyed only on return.
    GameData::OnQuit();
}

} // namespace Autoplay

/*
 * Sets up the profile, single items and the calendar for tests. LoadProfile initialises both
 * managers before it reads the save into the profile.
 */
#include "tests/support/Profile.h"

#include "framework/Times/TimeUtils.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemGroups.h"

namespace Testing {

using namespace Quorvane2;

PlayPersistentDataSO& LoadProfile() {
    auto& profile = Content::Get<PlayPersistentDataSO>("profile/player");
    TimeUtils::OnNotSynced();
    profile.GetEquipmentManager().Initialize();
    profile.GetGemGroupManager().Initialize();
    profile.Load();
    return profile;
}

Ref<EquipmentData> MakeItem(const std::string& name, const EquipmentRoll& roll) {
    Ref<EquipmentData> item = Content::Get<EquipmentData>(name).CreateCopy<EquipmentData>();
    item->SetRankAndLevel(roll);
    return item;
}

void GoToDay(int day) {
    // Counts from the sandbox's start, not from the current day: GoToDay(2) called twice stays on
    // day 2.
    Time::SetDeviceUtc(Sandbox::StartUtc + day * TimeUtils::SecondOfADay);
    TimeUtils::OnNotSynced();
}

} // namespace Testing

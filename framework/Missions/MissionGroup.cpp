/*
 * Keeps missions listening, relays their changes through the group's own signal, and starts them
 * over when the day passes a saved stamp. The launcher takes its groups through each lifecycle
 * step. A group's tick refreshes the countdown and then tests for a reset, so a change of day is
 * noticed while the game runs as well as at start-up. The stamp marks the last day checked, which
 * need not be one with a reset.
 */
#include "framework/Missions/MissionGroup.h"

#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Times/TimeUtils.h"

namespace Velmora::inline Missions {

ENGINE_ENUM(MissionGroup::ResetType, None, Daily, Weekly);

ENGINE_TYPE(MissionGroup, BaseSO) {
    FIELD(currency);
    FIELD(resetType);
    FIELD(missions);
}

ENGINE_TYPE(MissionLauncher, BaseMono) {
    FIELD(groups);
}

namespace {

constexpr int DaysInWeek = 7;

// Counts Monday as weekday 1: on a Wednesday, weekday 3, it goes back 2 days.
std::int64_t LatestMonday() {
    return TimeUtils::CurrentDays() - (TimeUtils::CurrentDayOfWeek() - 1);
}

} // namespace

void MissionGroup::ListenEvents() {
    for (const Ref<Mission>& mission : missions) {
        mission->ListenEvents();
        mission->OnChangedEvent.Add(this, &MissionGroup::OnEventChanged);
    }
}

void MissionGroup::StopListenEvents() {
    for (const Ref<Mission>& mission : missions) {
        mission->StopListenEvents();
        mission->OnChangedEvent.Remove(this, &MissionGroup::OnEventChanged);
    }
}

void MissionGroup::Tick() {
    UpdateRemainTime();
    CheckReset();
}

int MissionGroup::LastTimeReset() const {
    return GameData::Get<int>(id + "_last_time_reset");
}

void MissionGroup::SetLastTimeReset(std::int64_t day) {
    GameData::Set(id + "_last_time_reset", day);
}

// A day at or before the stamp returns early, so a clock set back resets nothing. For a weekly
// group, a stamp of 10 with the latest Monday on day 11 resets on day 13; a stamp of 0 resets just
// when today is Monday.
void MissionGroup::CheckReset() {
    const std::int64_t today = TimeUtils::CurrentDays();
    const int lastCheck = LastTimeReset();
    if (resetType == ResetType::None || today <= lastCheck) return;
    SetLastTimeReset(today);
    // A week starts over even if nobody played on its Monday.
    const bool isNewWeek = lastCheck == 0 ? today == LatestMonday() : lastCheck < LatestMonday();
    if (resetType == ResetType::Daily || isNewWeek) ResetValue();
}

void MissionGroup::UpdateRemainTime() {
    if (resetType == ResetType::None) return;
    const std::int64_t nextDay =
        resetType == ResetType::Daily ? TimeUtils::CurrentDays() + 1 : LatestMonday() + DaysInWeek;
    remainTime = TimeUtils::DaysToSeconds(nextDay) - TimeUtils::CurrentSeconds();
}

void MissionGroup::ResetValue() {
    if (currency) currency->SetValue(0);
    for (const Ref<Mission>& mission : missions) mission->ResetValue();
    GameData::Write();
}

void MissionLauncher::Initialize() {
    GetSceneObject().KeepAcrossScenes();
    ForEachGroup(&MissionGroup::Initialize);
}

void MissionLauncher::ForEachGroup(void (MissionGroup::*step)()) const {
    for (const Ref<MissionGroup>& group : groups) (*group.*step)();
}

} // namespace Velmora::inline Missions

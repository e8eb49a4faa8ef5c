/*
 * Counts days played and days claimed, and maps both onto a repeating row of reward cells. Check
 * adds a day and shuts it until OnEventRaised reopens it, Claim pays out the gap between the two
 * counters, and GetClaimState turns the counters into a state for one cell. The counters live in
 * GameData under keys that start with id, so a changed id loses sight of the saved progress.
 */
#include "game/Data/DailyReward.h"

#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Times/TimeUtils.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/Utils/GameConstants.h"
#include "game/Utils/Saturate.h"

namespace Quorvane2::inline Data {

namespace {

// The save's keys are the asset's id with these endings.
constexpr auto LastDayKey = "_last_day";
constexpr auto DayCountKey = "_day_passed";
constexpr auto DayClaimedKey = "_day_claimed";
constexpr auto CanReceiveKey = "_can_receive_today";

} // namespace

ENGINE_TYPE(DailyReward, UnlockableFeature<>) {
    FIELD(rewardConfigs);
    FIELD(enemyDieEvent);
}

void DailyReward::Check() {
    const std::int64_t today = TimeUtils::CurrentDays();
    const std::int64_t lastDay = LastDay();
    if (today == lastDay) return;
    SetLastDay(today);
    // A clock that went back only moves the stored day: 100 followed by 98 stores 98 and counts
    // nothing, and 99 then counts one day.
    if (today < lastDay) return;

    SetDayCount(SaturatedSum(DayCount(), 1));
    GameData::Set(id + CanReceiveKey, false);
    OnChangedEvent.Invoke();
    GameData::Write();
}

void DailyReward::Claim() {
    if (!Claimable()) return;
    // With 2 claimed and 4 counted, this pays days 2 and 3, numbered from 0, and ends with 4
    // claimed.
    for (int day = DayClaimed(); day < DayCount(); ++day) {
        SetDayClaimed(day + 1); // First, since taking a reward writes the file.
        GetRewardConfig(CellOf(day)).Take(ResourceEvent::DailyReward);
    }
    OnChangedEvent.Invoke();
    GameData::Write();
}

DailyReward::RewardClaimState DailyReward::GetClaimState(int index) {
    // A query that may change the saved counter. With 5 claimed and 8 counted, the weeks are 0 and
    // 1, so claimed becomes 7 and just the newest day is left.
    if (WeekPassedClaimed() < WeekPassedCount()) SetDayClaimed(DayCount() - 1);
    if (index > CellOf(DayCount() - 1)) return RewardClaimState::NotClaimed;
    // With 7 rewards, 7 claimed wraps to 0 when normalized, so it is the Claimable test that marks
    // a finished row as claimed.
    if (index < NormalizedDayClaimed() || !Claimable()) return RewardClaimState::Claimed;
    return CanReceiveToday() ? RewardClaimState::Claimable : RewardClaimState::ClaimPending;
}

bool DailyReward::CanClaim() {
    for (int cell = 0; cell < RewardCount(); ++cell) {
        if (GetClaimState(cell) == RewardClaimState::Claimable) return true;
    }
    return false;
}

std::int64_t DailyReward::LastDay() const {
    return GameData::Get<std::int64_t>(id + LastDayKey);
}

int DailyReward::DayCount() const {
    return std::max(0, GameData::Get<int>(id + DayCountKey));
}

int DailyReward::DayClaimed() const {
    return std::max(0, GameData::Get<int>(id + DayClaimedKey));
}

void DailyReward::SetLastDay(std::int64_t day) {
    GameData::Set(id + LastDayKey, day);
}

void DailyReward::SetDayCount(int count) {
    GameData::Set(id + DayCountKey, count);
}

void DailyReward::SetDayClaimed(int count) {
    GameData::Set(id + DayClaimedKey, count);
}

bool DailyReward::CanReceiveToday() const {
    return DayClaimed() == 0 || GameData::Get<bool>(id + CanReceiveKey);
}

void DailyReward::ListenEvents() {
    UnlockableFeature::ListenEvents();
    if (enemyDieEvent) enemyDieEvent->AddListener(this);
}

void DailyReward::StopListenEvents() {
    UnlockableFeature::StopListenEvents();
    if (enemyDieEvent) enemyDieEvent->RemoveListener(this);
}

void DailyReward::OnEventRaised(const ActorData&) {
    // Once the day is open, later kills stop here, which spares a file write for each.
    if (CanReceiveToday()) return;
    GameData::Set(id + CanReceiveKey, true);
    GameData::Write();
}

void DailyReward::Validate(Validation& check) const {
    UnlockableFeature::Validate(check);
    ValidateSaveId(id, check);
    check.Require(!rewardConfigs.empty(), "rewardConfigs", "must not be empty");
}

} // namespace Quorvane2::inline Data

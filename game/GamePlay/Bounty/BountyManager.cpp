/*
 * Runs a daily schedule of bounty windows: it finds the window for the time of day, draws a target
 * and a reward for it, and records its completion. Initialize calls LoadBounty, which starts a new
 * record on a new day and redraws when the window has changed. StartTime, EndTime and the
 * completion check follow GetTimeSettingIndex and so move on as soon as a window ends, while the
 * drawn target stays until LoadBounty runs again. A death reported through actorEvent reaches
 * OnEventRaised, which completes the window.
 */
#include "game/GamePlay/Bounty/BountyManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/Times/TimeUtils.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Actor/Actor.h"
#include "game/Actor/Enemy/AIConfig.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/UI/Bounty/BountyPopups.h"
#include "game/Utils/Saturate.h"
#include "game/Utils/Tables.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(BountyIngameState, Appear, Finish, Escape);

ENGINE_TYPE(BountyRecordData, Object) {
    FIELD(currentTargetIndex);
    FIELD(passed);
    FIELD(rewardIndex);
    FIELD(completeIndices);
    FIELD(missedCount);
    type.Saved("Quorvane2.Scripts.GamePlay.Bounty.BountyRecordData");
}

ENGINE_TYPE(BountyTimeSetting) {
    FIELD(timeInDayFormat);
    FIELD(durationFormat);
}

ENGINE_TYPE(BountyTargetSetting) {
    FIELD(aiConfig).Required();
    FIELD(bountyIcon);
}

ENGINE_TYPE(BountyManager, UnlockableFeature<Ref<BountyRecordData>>) {
    FIELD(_bountyTimeSettings);
    FIELD(lastDay).Required();
    FIELD(rewardDatas);
    FIELD(bountyIdentityEvent);
    FIELD(showPopupEvent);
    FIELD(actorEvent);
    FIELD(bountyTargetsPool);
    FIELD(bountyIdentity).Required();
    FIELD(spawnChancePerCheck).Within(0, 1);
    FIELD(bountyTime).AtLeast(0);
    METHOD(ResetBounty);
    METHOD(TriggerIdentityEvent);
}

double BountyTimeSetting::TimeInDay() const {
    return TimeUtils::HMSToSeconds({timeInDayFormat[0], timeInDayFormat[1], timeInDayFormat[2]});
}

double BountyTimeSetting::Duration() const {
    return TimeUtils::HMSToSeconds({durationFormat[0], durationFormat[1], durationFormat[2]});
}

void BountyManager::Validate(Validation& check) const {
    UnlockableFeature::Validate(check);
    check.Require(!_bountyTimeSettings.empty(), "_bountyTimeSettings", "needs at least one window");
    check.Require(!rewardDatas.empty(), "rewardDatas", "needs at least one table");
    check.Require(!bountyTargetsPool.empty(), "bountyTargetsPool", "needs at least one target");
    for (const BountyTargetSetting& target : bountyTargetsPool)
        AIConfig::CountAsSpawned(target.aiConfig.Get(), check, "bountyTargetsPool");
    // Starts below zero so that a first window opening at midnight, second 0, passes the strict
    // comparison.
    double lastEnd = -1;
    for (const BountyTimeSetting& window : _bountyTimeSettings) {
        // A window may not even start on the second the last one ends, since both ends count as
        // open. After 01:00:00 plus 00:30:00, which ends at 5400, the next must start later than
        // 5400.
        check.Require(window.TimeInDay() > lastEnd, "_bountyTimeSettings", "must be in order and not overlap");
        lastEnd = window.TimeInDay() + window.Duration();
    }
    check.Require(lastEnd <= TimeUtils::SecondOfADay, "_bountyTimeSettings", "must end within the day");
}

void BountyManager::Initialize() {
    UnlockableFeature::Initialize();
    LoadBounty();
}

void BountyManager::ListenEvents() {
    if (actorEvent) actorEvent->AddListener(this);
}

void BountyManager::StopListenEvents() {
    if (actorEvent) actorEvent->RemoveListener(this);
}

void BountyManager::LoadBounty() {
    if (!IsUnlocked()) return;
    const int today = static_cast<int>(TimeUtils::CurrentDays());
    // Only a later day resets the record; a clock that reads an earlier day leaves it alone.
    if (lastDay->Value() < today) {
        lastDay->SetValue(today);
        ResetBounty();
    }

    BountyRecordData& record = *Value();
    const int window = GetTimeSettingIndex();
    // Draws again when the stored index no longer fits the pool, or when the record belongs to
    // another window. After ResetBounty both hold, as both indices are -1. Otherwise the earlier
    // draw is kept, so loading twice in one window doesn't change the target.
    if (!GetSelectedBountyEnemy() || window != record.passed) {
        record.currentTargetIndex = CryptoRandom::Range(0, static_cast<int>(bountyTargetsPool.size()));
        record.rewardIndex = CryptoRandom::Range(0, static_cast<int>(rewardDatas.size()));
    }
    record.passed = window;
    lastDay->Save(false);
    Save(true);
}

// Leaves no target chosen, so LoadBounty has to run afterwards to draw one. The flags are sized to
// the configured windows, all false, and the reward index keeps its old value until that draw.
void BountyManager::ResetBounty() {
    BountyRecordData& record = *Value();
    record.currentTargetIndex = -1;
    record.passed = -1;
    record.completeIndices.assign(_bountyTimeSettings.size(), false);
    record.missedCount = 0;
    Save(true);
}

int BountyManager::GetTimeSettingIndex() const {
    const double now = TimeUtils::CurrentSecondsInDay();
    const auto open = std::ranges::find_if(_bountyTimeSettings, [&](const BountyTimeSetting& window) {
        // Also true for a window that has not opened yet, so the result can be the coming one.
        // With windows 3600 to 5400 and 7200 to 9000, the time 6000 gives index 1. Taking the
        // first match relies on the order that Validate checks.
        return now <= window.TimeInDay() + window.Duration();
    });
    return open == _bountyTimeSettings.end() ? 0 : static_cast<int>(open - _bountyTimeSettings.begin());
}

double BountyManager::StartTime() const {
    return static_cast<double>(TimeUtils::CurrentDayInSeconds()) + CurrentTimeSettings().TimeInDay();
}

// Counts to the end of the window even before it opens: at 1800, a window from 3600 to 5400 gives
// 3600. Negative once every window of today has ended.
double BountyManager::GetTimeRemainingSeconds() const {
    return EndTime() - TimeUtils::CurrentSeconds();
}

double BountyManager::GetTimeToNextBountyInSeconds() const {
    const double now = TimeUtils::CurrentSecondsInDay();
    for (const BountyTimeSetting& window : _bountyTimeSettings) {
        if (window.TimeInDay() > now) return window.TimeInDay() - now;
    }
    // Nothing more opens today, so this wraps to tomorrow's first window. At 23:00 (82800) with a
    // first window at 01:00 (3600), it is 86400 + 3600 - 82800 = 7200 seconds.
    return TimeUtils::SecondOfADay + _bountyTimeSettings.at(0).TimeInDay() - now;
}

bool BountyManager::IsInProgress() const {
    const double now = TimeUtils::CurrentSeconds();
    // The start must be tested too, because the index may name a window still to open. After the
    // last window the index falls back to 0, whose end has passed, so this is false.
    return IsUnlocked() && !IsCurrentCompleted() && StartTime() <= now && now <= EndTime();
}

bool BountyManager::IsCurrentCompleted() const {
    return FlagAt(Value()->completeIndices, GetTimeSettingIndex());
}

BountyState BountyManager::GetBountyState() const {
    if (IsInProgress()) return BountyState::InProgress;
    return IsCurrentCompleted() ? BountyState::Finished : BountyState::Idle;
}

void BountyManager::CompleteCurrent() {
    if (!IsInProgress()) return;
    SetFlag(Value()->completeIndices, GetTimeSettingIndex());
    Save(true);
}

bool BountyManager::CanSpawnBountyTarget() {
    if (!IsUnlocked()) return false;
    BountyRecordData& record = *Value();
    const int attempt = SaturatedSum(record.missedCount, 1);
    // The chance grows with each miss: at a base of 0.1, two misses make the third roll succeed at
    // 0.3. A success sets the count back to 0. The new count is not saved here.
    const bool spawns = CryptoRandom::Value() <= spawnChancePerCheck * static_cast<float>(attempt);
    record.missedCount = spawns ? 0 : attempt;
    return spawns;
}

// An index outside the pool, such as -1 after a reset or one left from a larger pool, gives null,
// which makes LoadBounty draw again.
const BountyTargetSetting* BountyManager::GetSelectedBountyEnemy() const {
    const int index = Value()->currentTargetIndex;
    return index >= 0 && index < std::ssize(bountyTargetsPool) ? &bountyTargetsPool[index] : nullptr;
}

const Ref<DropConfig>& BountyManager::CurrentRewardData() const {
    // Clamped, unlike the target's index, so a saved index beyond a shortened list gives the last
    // table.
    return rewardDatas.at(std::clamp(Value()->rewardIndex, 0, static_cast<int>(rewardDatas.size()) - 1));
}

void BountyManager::TriggerIdentityEvent() const {
    if (bountyIdentityEvent) bountyIdentityEvent->Raise(bountyIdentity);
}

void BountyManager::OnEventRaised(const ActorData& data) {
    const Ref<Actor> target = bountyIdentity->Value().As<Actor>();
    // Other actors' deaths and spawns pass through the same channel, so only the death of the
    // actor held in bountyIdentity counts.
    if (data.state != PellarinCurrentState::Die || !target || target != data.actor) return;

    CompleteCurrent();
    if (showPopupEvent) showPopupEvent->Raise(BountyIngameNotiPopup::Request(BountyIngameState::Finish));
    target->SetIdentity(nullptr);
    // With the identity emptied, a repeated death event for the same actor is ignored.
    bountyIdentity->SetValue(nullptr);
}

} // namespace Quorvane2::inline GamePlay

#pragma once

#include <cstdint>
#include <vector>

#include "game/Events/ActorEvent.h"
#include "game/GamePlay/UnlockableFeature.h"

namespace Quorvane2::inline GamePlay {
class RewardData;
}

namespace Quorvane2::inline Data {

/// The login calendar. Each day on which the game is played counts one cell, which the day's first kill opens.
class DailyReward : public UnlockableFeature<>, public IEventListener<ActorData> {
public:
    enum class RewardClaimState {
        NotClaimed, ///< A later day's.
        Claimed,
        Claimable,
        ClaimPending ///< Due, but nothing has been killed today.
    };

    /// Counts a new day, however many have passed.
    void Check();

    /// Grants every counted day that is unclaimed, whether or not anything has been killed.
    void Claim();

    /// Once a new week has begun, these forfeit what is left of the one before.
    RewardClaimState GetClaimState(int index);
    bool CanClaim();

    RewardData& GetRewardConfig(int index) const { return *rewardConfigs.at(index); }
    int RewardCount() const { return static_cast<int>(rewardConfigs.size()); }

    // The saved counters. Setting one writes no file.

    std::int64_t LastDay() const;
    int DayCount() const;
    int DayClaimed() const;
    void SetLastDay(std::int64_t day);
    void SetDayCount(int count);
    void SetDayClaimed(int count);

    int WeekCount() const { return DayCount() / DaysPerWeek; }
    int WeekPassedCount() const { return (DayCount() - 1) / DaysPerWeek; }
    int WeekPassedClaimed() const { return (DayClaimed() - 1) / DaysPerWeek; }
    int NormalizedDayClaimed() const { return CellOf(DayClaimed()); }

    /// The very first reward needs no kill.
    bool CanReceiveToday() const;
    bool Claimable() const { return DayClaimed() < DayCount(); }

    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const ActorData& data) override;
    void Validate(Validation& check) const override;

    Signal<> OnChangedEvent;

private:
    DESCRIBED(DailyReward);

    static constexpr int DaysPerWeek = 7;

    int CellOf(int day) const { return rewardConfigs.empty() ? day : day % RewardCount(); }

    std::vector<Ref<RewardData>> rewardConfigs;
    Ref<ActorEvent> enemyDieEvent;
};

} // namespace Quorvane2::inline Data

/*
 * Moves a fake clock through the bounty's daily windows and checks which window the manager names,
 * what state it is in and how long is left. `At` sets the time and `LoadBounty` makes the manager
 * choose its window and target for that time, so the first goes before the second. Completion is
 * saved and outlives `Restart`. The test bounty has two half-hour windows, at 10:00 and 20:00, and
 * no conditions, while the last test uses the shipped one.
 */
#include "engine/Core/Random.h"
#include "framework/Times/TimeUtils.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace {

using namespace Quorvane2;

class BountyTest : public Testing::EngineTest {
protected:
    static constexpr double Hour = 3600;

    BountyTest() {
        Load(R"(
bounty:
  base: quests/bounty
  id: test_bounty
  lastDay: {type: IntegerVariable, isSavable: true, id: day}
  conditions: []
  spawnChancePerCheck: 0.25
  _bountyTimeSettings:
    - {timeInDayFormat: [10, 0, 0], durationFormat: [0, 30, 0]}
    - {timeInDayFormat: [20, 0, 0], durationFormat: [0, 30, 0]}
)");
    }

    /// Hours from the midnight before the sandbox's start.
    static void At(double hours) {
        TimeUtils::OnBeginSync();
        // `StartUtc` is taken as noon, hence the 12: `At(9)` is three hours before it, and
        // `At(34.25)` is 10:15 on the next day.
        TimeUtils::OnSynced(TimeUtils::SecondsToDateTime(StartUtc + (hours - 12) * Hour));
    }

    BountyManager& Bounty() { return Get<BountyManager>("bounty"); }
};

TEST_F(BountyTest, FollowsItsWindowsThroughTheDay) {
    struct Case {
        double hour;
        int window;
        BountyState state;
        double hoursToNext;
        double hoursLeft; ///< To the end of the window it names; after the last, that is the first, long past.
    };
    using enum BountyState;
    // At 12 the first window is over, so the second is named: 8 hours until it opens and 8.5 until
    // it closes. At 20.25 the next opening is tomorrow's, 24 + 10 - 20.25 = 13.75 hours away. At
    // 21 the first is named again, but its end counts as today's: 10.5 - 21 = -10.5.
    for (const Case& each :
         {Case{9, 0, Idle, 1, 1.5}, Case{10.25, 0, InProgress, 9.75, 0.25}, Case{12, 1, Idle, 8, 8.5},
          Case{20.25, 1, InProgress, 13.75, 0.25}, Case{21, 0, Idle, 13, -10.5}}) {
        SCOPED_TRACE(each.hour);
        At(each.hour);
        Bounty().LoadBounty();
        EXPECT_EQ(Bounty().GetTimeSettingIndex(), each.window);
        EXPECT_EQ(Bounty().GetBountyState(), each.state);
        EXPECT_NEAR(Bounty().GetTimeToNextBountyInSeconds(), each.hoursToNext * Hour, 1);
        EXPECT_NEAR(Bounty().GetTimeRemainingSeconds(), each.hoursLeft * Hour, 1);
    }
}

TEST_F(BountyTest, ACompletedWindowStaysSoUntilTheNextDayAndPointsAtTheNextWindow) {
    At(9);
    Bounty().LoadBounty();
    Bounty().CompleteCurrent();
    At(10.25);
    EXPECT_TRUE(Bounty().IsInProgress()) << "a kill outside the window marks nothing";
    Bounty().CompleteCurrent();

    Restart();
    At(10.25);
    Bounty().Initialize();
    EXPECT_EQ(Bounty().GetBountyState(), BountyState::Finished);
    EXPECT_NEAR(Bounty().GetTimeToNextBountyInSeconds(), 9.75 * Hour, 1);

    At(24 + 10.25);
    Bounty().LoadBounty();
    EXPECT_EQ(Bounty().GetBountyState(), BountyState::InProgress);
}

TEST_F(BountyTest, KeepsItsTargetWithinAWindowAndDrawsAgainForTheNext) {
    const auto targetAfterLoadAt = [&](double hour, float roll) {
        At(hour);
        // Supplies the roll twice, so a load may draw up to two numbers with the same outcome.
        SystemRandom().Script({roll, roll});
        Bounty().LoadBounty();
        return Bounty().Value()->currentTargetIndex;
    };
    EXPECT_EQ(targetAfterLoadAt(9, 0.9f), 1);
    // The roll of 0.1 would pick target 0, but 10:15 still belongs to the window chosen at 9:00,
    // so target 1 stays.
    EXPECT_EQ(targetAfterLoadAt(10.25, 0.1f), 1);
    EXPECT_EQ(targetAfterLoadAt(12, 0.1f), 0);
}

TEST_F(BountyTest, EveryMissRaisesTheChanceUntilASuccess) {
    // The chance starts at 0.25 and grows by 0.25 with each miss, so 0.99 fails against 0.25, 0.5
    // and 0.75 and passes at 1. Success puts it back to 0.25, where 0.3 fails.
    SystemRandom().Script({0.99f, 0.99f, 0.99f, 0.99f, 0.3f});
    for (const bool spawns : {false, false, false, true, false}) EXPECT_EQ(Bounty().CanSpawnBountyTarget(), spawns);
}

TEST_F(BountyTest, TheShippedOneWaitsForTheOpeningMission) {
    At(12);
    Testing::LoadProfile();
    BountyManager& shipped = Get<BountyManager>("quests/bounty");
    shipped.Initialize();
    EXPECT_FALSE(shipped.IsInProgress());
    EXPECT_FALSE(shipped.GetSelectedBountyEnemy());

    int unlocks = 0;
    shipped.OnUnlock().Add(&shipped, [&] { ++unlocks; });
    // The completion is recorded before the event is raised, as the event is what makes the
    // manager look at its condition again.
    Get<MissionConfigData>("missions/opening/config").CompleteMission(0, 0, true);
    Get<IntegerEvent>("run/events/mission_completed").Raise(0);
    EXPECT_EQ(unlocks, 1);
    EXPECT_TRUE(shipped.IsInProgress());
}

} // namespace

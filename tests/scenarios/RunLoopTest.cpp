#include "tests/support/GameTest.h"

namespace {

using namespace Quorvane2;

class RunLoopTest : public Testing::GameTest {};

TEST_F(RunLoopTest, TurnsFromTheOpeningMissionThroughHomeToTheNextAndBack) {
    Boot();
    EXPECT_EQ(Scenes::Active().Name(), "missions/opening");
    EXPECT_TRUE(CurrentRun().infiniteLives);
    FinishTasks();
    LeaveVictorious();
    EXPECT_EQ(Scenes::Active().Name(), "missions/home");
    EXPECT_TRUE(Monitor().IsOnBase());
    EXPECT_FALSE(CurrentRun().infiniteLives);

    for (int visit = 0; visit < 2; ++visit) {
        StartMission("missions/mission_1/config");
        FinishTasks();
        LeaveVictorious();
    }

    Restart();
    Boot();
    EXPECT_EQ(Scenes::Active().Name(), "missions/home");
    EXPECT_TRUE(Get<MissionConfigData>("missions/mission_1/config").IsThreatCompleted(0, 0));
}

} // namespace

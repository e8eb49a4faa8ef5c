#include "framework/LevelSystem/LevelManager.h"
#include "framework/Missions/MissionGroup.h"
#include "framework/Offlines/OfflineReward.h"
#include "framework/Times/TimeUtils.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Velmora;

class ProgressionTest : public Testing::EngineTest {
protected:
    void Start(const std::string& yaml) {
        Load(yaml);
        TimeUtils::OnNotSynced();
    }

    void PassDays(int days) { Step(1, days * TimeUtils::SecondOfADay); }
};

TEST_F(ProgressionTest, TimeAwayPaysBetweenItsLimits) {
    Start(R"(
reward:
  type: OfflineReward
  adventureLevel: {initializeValue: 3}
  lastTimeActive: {}
  showOfflinePopupEvent: {}
  minOfflineTime: 60
  maxOfflineTime: 1000
  goldFactor: 0.5
)");
    OfflineReward& reward = Get<OfflineReward>("reward");
    for (const auto& [seconds, total] : {std::pair(500, 0), {59, 0}, {60, 90}, {5000, 1590}}) {
        Step(1, seconds);
        reward.CheckResumeBonus();
        EXPECT_EQ(reward.Bonus().Value(), total) << seconds;
    }
}

TEST_F(ProgressionTest, AWeeklyMissionPaysOnceAndStartsOverThoughItsMondayWasMissed) {
    Start(R"(
points: {type: ShortDoubleVariable}
kills: {type: ShortDoubleEvent}
hunt: {type: Mission, id: hunt, currency: points, event: kills, targetValue: 5, reward: 20}
week: {type: MissionGroup, id: week, resetType: Weekly, currency: points, missions: hunt}
launcher: {MissionLauncher: {initOnStart: true, groups: week}}
)");
    Spawn("launcher");
    Step();
    Mission& hunt = Get<Mission>("hunt");
    ShortDoubleEvent& kills = Get<ShortDoubleEvent>("kills");
    for (int report = 0; report < 3; ++report) kills.Raise(3);
    hunt.Claim();
    hunt.Claim();
    EXPECT_EQ(hunt.Value().Value(), 6);
    EXPECT_EQ(Get<ShortDoubleVariable>("points").Value().Value(), 20);

    PassDays(4); // to Sunday noon
    EXPECT_TRUE(hunt.Claimed());
    EXPECT_NEAR(Get<MissionGroup>("week").RemainTime(), TimeUtils::SecondOfADay / 2, 1);
    PassDays(2);
    kills.Raise(1);
    EXPECT_FALSE(hunt.Claimed());
    EXPECT_EQ(hunt.Value().Value(), 1);
}

TEST_F(ProgressionTest, TheNextLevelIsChosenAtTheNextStartAlsoAfterTheLast) {
    struct Case {
        std::string rule;
        int levels;
        int completed;
        std::string current;
        std::string next;
    };
    const std::vector<Case> cases{
        {"PlayLastLevel", 3, 0, "0", "1"},     {"PlayLastLevel", 3, 2, "2", "2"},
        {"PlayFromBeginning", 3, 2, "2", "0"}, {"PlayRandomLevel", 12, 11, "11", "6"},
        {"PlayRandomLevel", 12, 20, "7", "8"}, {"PlayRandomLevel", 8, 20, "5", "6"},
    };
    for (const Case& each : cases) {
        std::string levels;
        for (int index = 0; index < each.levels; ++index) levels += fmt::format("{{id: '{}'}}, ", index);
        Start(
            fmt::format("it: {{type: LevelManager, runOutOfLevel: {}, levels: [{}], levelEndedEvent: {{}},"
                        " analyticsLevelStartEvent: {{}}, analyticsLevelCompletedEvent: {{}},"
                        " analyticsLevelFailedEvent: {{}}, analyticsLevelRestartEvent: {{}}}}",
                        each.rule, levels));
        LevelManager& manager = Get<LevelManager>("it");
        manager.Initialize();
        manager.SetLevelID(each.current);
        manager.SetCompletedLevelCount(each.completed);
        manager.OnLevelCompleted(each.current);
        manager.OnLevelRestart(each.current);
        manager.OnLevelCompleted(each.current);

        Restart();
        const LevelData& level = *Get<LevelManager>("it").GetCurrentLevel();
        EXPECT_EQ(level.Id(), each.next) << each.rule << " " << each.levels;
        EXPECT_EQ(level.displayIndex, each.completed + 1);
    }
    Get<LevelManager>("it").SetLevelID("gone");
    EXPECT_EQ(Get<LevelManager>("it").GetNextLevel().Id(), "5");
}

} // namespace

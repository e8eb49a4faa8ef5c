/*
 * Moves game time forward in jumps and raises events, then checks the progress that follows: pay
 * for time away, missions with their daily and weekly resets, and the choice and reporting of
 * levels. Each test describes its objects as text, hands them to Start and drives them through
 * events or direct calls. The mission tests spawn a launcher and step one frame before they raise
 * anything.
 */
#include <gmock/gmock.h>

#include "engine/Reflection/TypeInfo.h"
#include "framework/DataStorage/GameData.h"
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

    // The days go by in a single frame, so a midnight or a Monday in between gets no frame of its
    // own.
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
    // The total grows from row to row. The first 500 s pay nothing, 59 s fall below the minimum,
    // 60 s pay 60 * 0.5 * 3 = 90, and 5000 s are cut to 1000 and add 1500. Each check starts a new
    // span: 59 and 60 do not add up to 119.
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
    // The first two reports bring 3 and 6; the target of 5 is then reached, so the third is not
    // counted and the value stays 6. The second Claim below pays nothing more.
    for (int report = 0; report < 3; ++report) kills.Raise(3);
    hunt.Claim();
    hunt.Claim();
    EXPECT_EQ(hunt.Value().Value(), 6);
    EXPECT_EQ(Get<ShortDoubleVariable>("points").Value().Value(), 20);

    PassDays(4); // to Sunday noon
    EXPECT_TRUE(hunt.Claimed());
    EXPECT_NEAR(Get<MissionGroup>("week").RemainTime(), TimeUtils::SecondOfADay / 2, 1);
    // From Sunday noon to Tuesday noon in one frame: no frame falls on the Monday, yet the group
    // has to start over before the next report counts 1.
    PassDays(2);
    kills.Raise(1);
    EXPECT_FALSE(hunt.Claimed());
    EXPECT_EQ(hunt.Value().Value(), 1);
}

TEST_F(ProgressionTest, EachKindOfMissionCountsItsOwnWayAndADailyGroupStartsOverAtOnce) {
    Start(R"(
points: {type: ShortDoubleVariable}
reports: {type: ShortDoubleEvent}
sum: {type: Mission, id: sum, currency: points, event: reports, targetValue: 5, reward: 1}
latest: {type: Mission, id: latest, currency: points, event: reports, targetValue: 5, missionType: GreaterOrEqual}
whole: {type: Mission, id: whole, currency: points, event: reports, targetValue: 5, missionType: GreaterOrEqualInt}
kept: {type: Mission, id: kept, currency: points, event: reports, targetValue: 99}
day: {type: MissionGroup, id: day, resetType: Daily, currency: points, missions: [sum, latest, whole]}
week: {type: MissionGroup, id: week, resetType: Weekly, missions: kept}
launcher: {MissionLauncher: {initOnStart: true, groups: [day, week]}}
)");
    // These stand for an earlier save and must be set before the launcher spawns. The key is the
    // mission's id followed by _value.
    GameData::Set("sum_value", ShortDouble(3));
    GameData::Set("kept_value", ShortDouble(3));
    // The daily group empties its currency along with its missions, so these 7 points fall to 0 at
    // the first check.
    Get<ShortDoubleVariable>("points").SetValue(7);
    Spawn("launcher");
    Step();
    // The first check ever starts a daily group over, and a weekly one only on a Monday (this is a Wednesday).
    EXPECT_EQ(Get<Mission>("sum").Value().Value(), 0);
    EXPECT_EQ(Get<ShortDoubleVariable>("points").Value().Value(), 0);
    EXPECT_EQ(Get<Mission>("kept").Value().Value(), 3);

    const auto values = [this] {
        return std::vector<double>{Get<Mission>("sum").Value().Value(), Get<Mission>("latest").Value().Value(),
                                   Get<Mission>("whole").Value().Value()};
    };
    const auto reached = [this] {
        return std::vector<bool>{Get<Mission>("sum").ReachTarget(), Get<Mission>("latest").ReachTarget(),
                                 Get<Mission>("whole").ReachTarget()};
    };
    ShortDoubleEvent& reports = Get<ShortDoubleEvent>("reports");
    // Over the raises of 4.9, 0.2 and 5.0, sum goes to 4.9 and 5.1 and stops there; latest holds
    // 4.9, 0.2, 5; whole drops the fractions and holds 4, 0, 5.
    reports.Raise(4.9);
    EXPECT_EQ(reached(), (std::vector<bool>{false, false, false})) << "4.9 against 5, and 4 against 5";
    reports.Raise(0.2);
    EXPECT_EQ(reached(), (std::vector<bool>{true, false, false}));
    reports.Raise(5.0);
    EXPECT_NEAR(values()[0], 5.1, 1e-9) << "a mission at its target hears no more";
    EXPECT_EQ(values()[1], 5.0);
    EXPECT_EQ(values()[2], 5.0);
    EXPECT_EQ(reached(), (std::vector<bool>{true, true, true}));
    EXPECT_TRUE(Get<Mission>("sum").ShouldShowProgress());
    EXPECT_FALSE(Get<Mission>("whole").ShouldShowProgress());

    Get<Mission>("sum").Claim();
    EXPECT_EQ(Get<ShortDoubleVariable>("points").Value().Value(), 1);
    PassDays(1);
    EXPECT_EQ(values(), (std::vector<double>{0, 0, 0}));
    EXPECT_FALSE(Get<Mission>("sum").Claimed());
    EXPECT_EQ(Get<ShortDoubleVariable>("points").Value().Value(), 0);
    EXPECT_NEAR(Get<MissionGroup>("day").RemainTime(), TimeUtils::SecondOfADay / 2, 1);
    reports.Raise(2);
    EXPECT_EQ(values(), (std::vector<double>{2, 2, 2})) << "and hears again the next day";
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
        // Doubled braces are literal ones, giving {id: '0'}, {id: '1'}, and so on; the quotes keep
        // YAML from taking the ids as numbers.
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
        // A completion, a restart that takes it back and another completion add one in all: 2
        // becomes 3, then 2, then 3. Which level follows is settled only after the restart below.
        manager.OnLevelCompleted(each.current);
        manager.OnLevelRestart(each.current);
        manager.OnLevelCompleted(each.current);

        Restart();
        const LevelData& level = *Get<LevelManager>("it").GetCurrentLevel();
        EXPECT_EQ(level.Id(), each.next) << each.rule << " " << each.levels;
        EXPECT_EQ(level.displayIndex, each.completed + 1);
    }
    LevelManager& manager = Get<LevelManager>("it");
    // The last case is still loaded: eight levels and PlayRandomLevel. An id that is not in the
    // list must still lead to a level.
    manager.SetLevelID("gone");
    EXPECT_EQ(manager.GetNextLevel().Id(), "5");

    // A rule from outside the enumeration is an error, not the random choice.
    TypeOf(manager).ForEachField(&manager, [](const FieldInfo& field, void* value) {
        // Reflection finds the field by name and hands over a bare void pointer, so the cast
        // relies on the field's type being exactly RunOutOfLevel.
        if (field.name == "runOutOfLevel")
            *static_cast<LevelManager::RunOutOfLevel*>(value) = LevelManager::RunOutOfLevel{7};
    });
    EXPECT_THROW(manager.GetNextLevel(), std::out_of_range);
    manager.SetCompletedLevelCount(3);
    EXPECT_EQ(manager.GetNextLevel().Id(), "3") << "before the last level, the rule is not read";
}

/// Keeps every record raised on the channels it hears, as "channel index name id attemptNum".
class LevelReports : public Object, public IEventListener<Ref<Dictionary>>, public IEventListener<> {
public:
    // The channel gets only a weak reference, so the test has to hold the object for as long as it
    // wants reports.
    void Hear(DictionaryEvent& channel) { channel.AddListener(Weak<IEventListener<Ref<Dictionary>>>(this)); }
    void OnEventRaised(const Ref<Dictionary>& record) override {
        auto& fields = record->entries;
        lines.push_back(fmt::format("{} {} {} {}", fields["index"].Get<int>(), fields["name"].Get<int>(),
                                    fields["id"].ToString(), fields["attemptNum"].Get<int>()));
    }
    void OnEventRaised(IEvent<>& /*raised*/) override { lines.emplace_back("ended"); }

    std::vector<std::string> lines;
};

TEST_F(ProgressionTest, ALevelIsCountedAndReportedAtEachStep) {
    Start(R"(
report: {type: DictionaryEvent}
ended: {type: Event}
it:
  type: LevelManager
  levels: [{id: a}, {id: b}, {id: c}]
  levelEndedEvent: ended
  analyticsLevelStartEvent: report
  analyticsLevelCompletedEvent: report
  analyticsLevelFailedEvent: report
  analyticsLevelRestartEvent: report
)");
    LevelManager& manager = Get<LevelManager>("it");
    const auto reports = New<LevelReports>();
    reports->Hear(Get<DictionaryEvent>("report"));
    Get<Event>("ended").AddListener(Weak<IEventListener<>>(reports.Get()));

    EXPECT_EQ(manager.GetCurrentLevel()->Id(), "a") << "a fresh save starts at the first level";
    EXPECT_EQ(manager.GetState(), LevelManager::PlayState::Playing);
    manager.OnLevelStart("a");
    manager.OnLevelStart("a");
    manager.OnLevelFailed("a");
    manager.OnLevelRestart("a");
    EXPECT_EQ(manager.CompletedLevelCount(), 0) << "a restart takes back only a completion";
    manager.OnLevelCompleted("a");
    EXPECT_EQ(manager.LevelIndex(), 0);
    manager.OnLevelRestart("a");
    EXPECT_EQ(manager.CompletedLevelCount(), 0);
    // Only the starts raise the attempt number, here to 2. A failure, restart or completion first
    // raises ended and then its record, so two starts and four later steps give ten lines. One
    // event serves the four analytics channels, which keeps their order in a single list.
    EXPECT_EQ(reports->lines, (std::vector<std::string>{"1 0 a 1", "1 0 a 2", "ended", "1 0 a 2", "ended", "1 0 a 2",
                                                        "ended", "1 0 a 2", "ended", "1 0 a 2"}));

    // Choosing the level at index 2 also sets the count of completed levels to 2, as though the
    // two before it had been played.
    manager.SetCurrentLevel(manager.GetLevel(2));
    EXPECT_EQ(manager.LevelID(), "c");
    EXPECT_EQ(manager.CompletedLevelCount(), 2);
    const auto stranger = New<LevelData>();
    manager.SetCurrentLevel(*stranger);
    EXPECT_EQ(manager.LevelID(), "c");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Drag level to LevelManager first!")));
}

} // namespace

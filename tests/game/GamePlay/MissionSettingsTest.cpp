/*
 * Exercises mission progress, difficulty scaling, run state and feature unlocking against a small
 * set of YAML assets. The fixture defines a home mission and three listed ones, plus buffs, a
 * manager and a door with two switchable conditions. Tests complete missions or set the selected
 * threat and difficulty on the run, then ask the manager, which reads the same state. Several also
 * damage the saved lists or indices first, to pin down how they are clamped, grown or rejected.
 */
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/UnlockableFeature.h"
#include "game/Variables/RunVariables.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace Quorvane2 {
namespace {

using namespace Testing;
using testing::ElementsAre;
using testing::SizeIs;

// A condition that a test can flip by hand, to drive the door's unlocking.
class SwitchCondition : public BaseCondition {
public:
    bool IsMeet() const override { return on; }
    void Set(bool value) {
        // The value is stored before Trigger, so that whoever is notified already reads the new
        // state from IsMeet. Setting the same value again still notifies.
        on = value;
        Trigger();
    }

private:
    bool on = false;
};

ENGINE_TYPE(SwitchCondition, BaseCondition) {}

class MissionSettingsTest : public EngineTest {
protected:
    void SetUp() override {
        // Home is left out of missionConfigData, so the manager's list runs from first to third.
        // In second's requirement map, -1 marks a threat open from the start, -2 one that is
        // disabled, and other numbers name the threat to complete first.
        Load(R"(
mission: {abstract: true, type: MissionConfigData, isSavable: true}
home: {base: mission, id: home, isBaseConfig: true, missionRequiredIndex: 0}
first: {base: mission, id: first, missionBuffs: [limit, luck, pity]}
second: {base: mission, id: second, missionIndex: 1, missionRequiredIndex: 0, unlockRequirementMap: [-2, -1, 1, -2, 2, 4, 5]}
third: {base: mission, id: third, missionIndex: 2, missionRequiredIndex: [1, 0], regionIndex: 1}
limit: {type: MissionDropSourceConstraint, id: limit, maxDrop: 1}
luck: {type: MissionDropBuff, id: luck, buffType: HP, value: 0.25, descFormat: stat_ExpBonus}
pity: {type: MissionDropClassConstraint, id: pity, buffType: ATK}
missions:
  type: MissionConfigManager
  missionConfigData: [first, second, third]
  dropRangeList: [[1, 2], [3, 4]]
  recommendedLevelRangeList: [[1, 3], [4, 9]]
  atkDiffScale: [2, 3]
  hpDiffScale: [1.5, 2]
selected: {type: SelectedMissionVariable}
key: {type: SwitchCondition}
lever: {type: SwitchCondition}
door: {type: GenericUnlockable, conditions: [key, lever]}
)");
    }

    MissionConfigData& Mission(const std::string& name) { return Get<MissionConfigData>(name); }
    MissionConfigManager& Missions() { return Get<MissionConfigManager>("missions"); }
    RunData& TheRun() { return Get<RunData>("profile/run"); }

    // Renders the seven threats as text, 'o' for open and '-' for shut, so that a failure shows
    // the whole pattern at once.
    std::string OpenThreats(const std::string& name, int difficulty = 0) {
        std::string open;
        for (int threat = 0; threat < 7; ++threat)
            open += Mission(name).IsThreatUnlocked(threat, difficulty) ? 'o' : '-';
        return open;
    }
};

TEST_F(MissionSettingsTest, EnemiesScaleWithThreatDifficultyAndMission) {
    struct Case {
        int threat, difficulty;
        float hp, attack, exp;
    };
    // The run must have its mission before scales are asked for, since they depend on it as well
    // as on threat and difficulty.
    TheRun().SetupMissionConfig(&Mission("third"));
    // The attack's exponents are 3, 23, 25, 43 and 65.
    for (const Case& each :
         {Case{0, 0, 1, 4, 1}, Case{1, 0, 3.6f, 4.8f, 1.15f}, Case{6, 0, 10.35f, 18.8f, 1.9f},
          Case{0, 1, 20.8f, 48.6f, 2.05f}, Case{2, 2, 42.4f, 164.7f, 3.4f}, Case{6, 3, 68.8f, 731.7f, 5.05f}}) {
        TheRun().selectedThreat = each.threat;
        TheRun().selectedDifficulty = each.difficulty;
        EXPECT_NEAR(Missions().GetHPScale(), each.hp, 1e-3) << each.threat << "/" << each.difficulty;
        EXPECT_NEAR(Missions().GetAtkScale(), each.attack, 1e-3) << each.threat << "/" << each.difficulty;
        EXPECT_NEAR(Missions().GetEXPScale(), each.exp, 1e-3) << each.threat << "/" << each.difficulty;
    }
    // The last case left threat 6 selected, beyond the two configured ranges, and the answer is an
    // empty range, not the last one.
    EXPECT_EQ(Missions().GetRecLevelRange(), Vec2Int(0, 0));
    // Level 9 still falls within [4, 9]. Level 10 fits no range and falls back to threat 0.
    EXPECT_EQ(Missions().GetSuitableThreatIndex(9), 1);
    EXPECT_EQ(Missions().GetSuitableThreatIndex(10), 0);
}

TEST_F(MissionSettingsTest, ACompletedThreatOpensAllUpToTheNextButNotPastADisabledOne) {
    Mission("first").CompleteMission(4, 0, false);
    EXPECT_EQ(OpenThreats("first"), "oooooo-");
    EXPECT_EQ(OpenThreats("first", 1), "o------");
    // Threat 6 is shut, so the request drops to 5, the highest open one.
    EXPECT_EQ(Mission("first").GetPlayableThreat(6, 0), 5);

    Mission("second").CompleteMission(4, 0, false);
    // Threat 1 needs nothing, 4 is completed itself and 5 needs 4. Threat 2 stays shut because 1
    // is not done, 6 because 5 is not, and 0 and 3 are disabled.
    EXPECT_EQ(OpenThreats("second"), "-o--oo-");
    EXPECT_EQ(Missions().GetFirstPlayableThreat(1), 1);
    for (const int threat : {1, 2, 5}) Mission("second").CompleteMission(threat, 0, false);
    EXPECT_FALSE(Mission("second").IsDifficultyCompletedAll(0));
    // Threats 1, 2, 4, 5 and 6 are now done. The disabled 0 and 3 don't count, or this difficulty
    // could not be finished.
    Mission("second").CompleteMission(6, 0, false);
    EXPECT_TRUE(Mission("second").IsDifficultyCompletedAll(0));
}

TEST_F(MissionSettingsTest, MissionsAndDifficultiesOpenInOrderAndStayOpen) {
    LoadProfile();
    EXPECT_TRUE(Missions().IsMissionUnlocked(&Mission("home")));
    EXPECT_FALSE(Missions().IsMissionUnlocked(nullptr));
    // Third requires both second and first, and second is still locked, so first is the latest one
    // available.
    EXPECT_EQ(Missions().GetLatestUnlockedMissionRequired(Mission("third")), &Mission("first"));

    Mission("first").CompleteMission(0, 0, true);
    // The repeat shows that the total counts completions, not distinct missions: it must read 2
    // after the restart.
    Mission("first").CompleteMission(0, 0, true);
    Restart();
    EXPECT_EQ(LoadProfile().Value()->totalCompletedMission, 2);
    EXPECT_EQ(Missions().GetLastMissionUnlocked(), &Mission("second"));
    EXPECT_EQ(Missions().GetLatestUnlockedMissionRequired(Mission("third")), &Mission("second"));
    // First names no required mission, so there is nothing to return.
    EXPECT_EQ(Missions().GetLatestUnlockedMissionRequired(Mission("first")), nullptr);
    EXPECT_FALSE(Missions().IsDifficultyUnlocked(0, 1));

    // Completing first was not enough for the next difficulty; it takes second as well.
    Mission("second").CompleteMission(1, 0, true);
    EXPECT_TRUE(Missions().IsDifficultyUnlocked(0, 1));
    EXPECT_FALSE(Missions().IsDifficultyUnlocked(1, 1));
    EXPECT_FALSE(Missions().IsPlayedAll());
}

TEST_F(MissionSettingsTest, ShortListsAndWildIndicesInTheSaveAreHarmless) {
    MissionConfigData& mission = Mission("first");
    // A list of one entry has to be read as unfinished, not indexed past its end.
    mission.Value()->completedStates = {true};
    mission.Value()->firstPlaySelectedThreat.clear();
    EXPECT_FALSE(mission.CompletedAll());
    // A difficulty this large would overflow if multiplied into a list index before being checked.
    EXPECT_FALSE(mission.IsThreatCompleted(3, 2147483647));
    mission.CompleteMission(6, 3, false);
    // Completing a threat grows the short list far enough to hold it.
    EXPECT_TRUE(mission.IsThreatCompleted(6, 3));
    mission.CompleteMission(0, 2147483647, false);
    // The impossible difficulty is reported as one error and not stored by growing the list.
    EXPECT_THAT(TakeErrors(), SizeIs(1));

    TheRun().SetupMissionConfig(&mission);
    TheRun().selectedThreat = 99;
    // The threat of 99 is clamped to 6. The second call finds that entry already marked and writes
    // nothing.
    EXPECT_EQ(WritesOf([&] { TheRun().SetFirstPlayMission(), TheRun().SetFirstPlayMission(); }), 1);
    EXPECT_TRUE(mission.IsThreatPlayed(6));
    mission.Value()->firstPlaySelectedThreat.resize(10);
    TheRun().SetFirstPlayMission();
    EXPECT_TRUE(mission.IsThreatPlayed(9)) << "a longer list is marked at its own end";
    EXPECT_EQ(Missions().GetDropRange(), Vec2Int(3, 4));

    Missions().Value()->selectedMissionIndex = 99;
    Missions().Value()->selectedDifficulty = -5;
    // An index past the list selects its last mission, and a negative difficulty becomes 0.
    EXPECT_EQ(Missions().GetSavedSelectedMission(), &Mission("third"));
    EXPECT_EQ(Missions().GetSavedSelectedDifficulty(), 0);
}

TEST_F(MissionSettingsTest, AThreatPastTheSavedListMarksItsLastEntry) {
    struct Case {
        int length, threat;
        std::string marked;
    };
    MissionConfigData& mission = Mission("first");
    TheRun().SetupMissionConfig(&mission);
    // A threat beyond a non-empty list lands on its last entry, so length 2 with threat 5 marks
    // index 1. A negative threat marks index 0. An empty list is grown just far enough, to six
    // entries for threat 5.
    for (const Case& each : {Case{1, 5, "x"}, Case{2, 5, "-x"}, Case{5, 5, "----x"}, Case{6, 5, "-----x"},
                             Case{7, 5, "-----x-"}, Case{3, -2, "x--"}, Case{0, 5, "-----x"}}) {
        mission.Value()->firstPlaySelectedThreat.assign(each.length, false);
        TheRun().selectedThreat = each.threat;
        EXPECT_EQ(WritesOf([&] { TheRun().SetFirstPlayMission(); }), 1) << each.length;
        std::string marked;
        for (const bool played : mission.Value()->firstPlaySelectedThreat) marked += played ? 'x' : '-';
        EXPECT_EQ(marked, each.marked) << each.length << " entries, threat " << each.threat;
    }

    TheRun().SetupMissionConfig(&Mission("home"));
    // Both lists get seven cleared entries, so a mark would have a place to land in either of
    // them.
    mission.Value()->firstPlaySelectedThreat.assign(7, false);
    Mission("home").Value()->firstPlaySelectedThreat.assign(7, false);
    EXPECT_EQ(WritesOf([&] { TheRun().SetFirstPlayMission(); }), 0) << "the camp is never marked";
    EXPECT_FALSE(Mission("home").IsThreatPlayed(5));
}

TEST_F(MissionSettingsTest, ARunGroupsAndResetsItsBuffs) {
    auto& limit = Get<MissionDropSourceConstraint>("limit");
    // One increase reaches maxDrop, so the constraint is satisfied before the run is set up and
    // must be reset by it.
    limit.Increase();
    EXPECT_TRUE(limit.Satisfied());
    TheRun().SetupMissionConfig(&Mission("first"));
    EXPECT_FALSE(limit.Satisfied());
    EXPECT_TRUE(TheRun().IsCombat());

    std::vector<std::string> visited;
    TheRun().IterateMissionBuffs(
        [&](MissionBuff& buff, int index) { visited.push_back(buff.Id() + char('0' + index)); });
    // The index starts again at pity, so it counts within a group of buffs and not across the
    // whole run.
    EXPECT_THAT(visited, ElementsAre("limit0", "luck1", "pity0"));
    // The value 0.25 is shown as a percentage.
    EXPECT_EQ(Get<MissionBuff>("luck").GetDescription(), "25 experience");

    TheRun().SetupMissionConfig(&Mission("home"));
    EXPECT_FALSE(TheRun().IsCombat());
    EXPECT_EQ(TheRun().GetMissionBuffOfType(MissionBuffType::Drop), nullptr);
}

TEST_F(MissionSettingsTest, RenewingRestoresLivesAndArrows) {
    RunData& run = TheRun();
    run.Renew();
    const float full = run.ArrowBundle();
    std::vector<float> changes;
    run.OnArrowBundleChangedEvent.Add(&run, [&](float value) { changes.push_back(value); });
    run.ChangeValueArrowBundle(1e-7f);
    run.ChangeValueArrowBundle(0.001f);
    // The change of 1e-7 is too small to raise the event, so a single value arrives.
    EXPECT_THAT(changes, ElementsAre(full + 0.001f));

    run.remainingLives = 0;
    // Save copies the live field into the saved value even when passed false.
    run.Save(false);
    EXPECT_EQ(run.Value()->remainingLives, 0);
    run.Renew();
    EXPECT_GT(run.remainingLives, 0);
    EXPECT_EQ(run.ArrowBundle(), full);
}

TEST_F(MissionSettingsTest, TheSelectedMissionSurvivesAReload) {
    auto& selected = Get<SelectedMissionVariable>("selected");
    selected.SetValue(Mission("second"));
    // Calling the load hook by hand stands in for a reload, which must resolve to the same mission
    // object.
    selected.OnAssetLoaded();
    EXPECT_EQ(selected.Value(), &Mission("second"));
}

TEST_F(MissionSettingsTest, AFeatureUnlocksOnceWhenItsLastConditionIsMet) {
    auto& door = Get<GenericUnlockable>("door");
    int unlocks = 0;
    door.OnUnlock().Add(&door, [&] { ++unlocks; });
    door.Initialize();
    // A second Initialize must not subscribe to the conditions again, or meeting the last one
    // would count two unlocks.
    door.Initialize();
    Get<SwitchCondition>("key").Set(true);
    EXPECT_EQ(unlocks, 0);
    Get<SwitchCondition>("lever").Set(true);
    EXPECT_EQ(unlocks, 1);
    // Initializing a door whose conditions are already met raises the event again, so listeners
    // have to cope with a repeat.
    door.Initialize();
    EXPECT_EQ(unlocks, 2);
    Get<SwitchCondition>("key").Set(false);
    // The state follows the conditions and is not latched by the earlier unlock.
    EXPECT_FALSE(door.IsUnlocked());
}

} // namespace
} // namespace Quorvane2

/*
 * Tests tutorials at two levels. `TutorialTest` builds small ones in YAML and drives the manager,
 * the conditions and single actions by raising events. `LessonsTest` plays the shipped lessons in
 * the running game with taps, keys and screenshots. In both, a tutorial is a list of steps, each
 * with optional actions before, during and after its wait, and a step ends when its waiting action
 * completes. Completion is saved, but the position within an unfinished tutorial is not, which
 * several tests show through `Restart`.
 */
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Scrolling/RecyclingList.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"
#include "framework/Core/Identity.h"
#include "framework/DataType/Dictionary.h"
#include "framework/Events/Events.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Data/Gacha.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Loot/PickupItem.h"
#include "game/GamePlay/Missions/MissionTask.h"
#include "game/Skills/SkillEvents.h"
#include "game/Tutorial/BaseTutorialAction.h"
#include "game/Tutorial/Tutorial.h"
#include "game/Tutorial/TutorialFeature.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "game/Variables/PlayerVariable.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;

class TutorialTest : public Testing::GameTest {
protected:
    void Define(const std::string& yaml) {
        // These entries come before the test's own. `say` raises `said`, which a test can
        // overhear; `ask` completes when `answer` carries its target value, so `Answer` moves a
        // step on. `lesson` has a condition that is already met, so the manager may start it at
        // the first check.
        Load(R"(
go: {type: Event}
said: {type: IntegerEvent}
answer: {type: IntegerEvent}
named: {type: IdentityEvent}
a: {type: Identity}
b: {type: Identity}
say: {abstract: true, type: TutorialTriggerIntEventAction, intEvent: said}
ask: {abstract: true, type: TutorialWaitForIntEventAction, targetEvent: answer}
lesson: {abstract: true, type: Tutorial, condition: {type: AlwaysStateCondition, state: true, targetEvent: go}}
)" + yaml);
    }

    TutorialManager& StartManager() {
        auto& manager = Spawn<TutorialManager>("manager");
        manager.Initialize();
        // `Initialize` comes first; this check is what lets a tutorial start whose condition is
        // met already.
        manager.CheckConditions();
        return manager;
    }

    /// Starts the action as a step would, and counts its completions in `completions`.
    void Run(const std::string& name) {
        auto& action = Get<BaseTutorialAction>(name);
        // The counter is shared by all the actions a test runs. Each `Run` sets it to 0, but
        // handlers of earlier actions stay subscribed and still count.
        completions = 0;
        // Subscribed before `Begin`, because an instant action completes inside that call and
        // would otherwise be missed.
        action.OnCompleted.Add(&action, [this] { ++completions; });
        action.ListenEvents();
        action.Begin();
    }

    void Answer(int value) { Get<IntegerEvent>("answer").Raise(value); }
    void Announce(const std::string& name) { Get<IdentityEvent>("named").Raise(&Get<Identity>(name)); }

    int completions = 0;
};

TEST_F(TutorialTest, OneRunsAtATimeByPriorityThenByOrderAndNeverTwice) {
    Define(R"(
manager: {TutorialManager: {tutorials: [late, first, second]}}
late: {base: lesson, id: late, priority: 2, steps: {type: TutorialStep, postAction: {base: say, value: 30}}}
first:
  base: lesson
  id: first
  priority: 1
  steps:
    - {type: TutorialStep, preAction: {base: say, value: 10}, waitAction: {base: ask, targetValue: 1}, postAction: {base: say, value: 11}}
    - {type: TutorialStep}
second: {base: lesson, id: second, priority: 1, steps: {type: TutorialStep, preAction: {base: say, value: 20}}}
)");
    const auto said = New<Testing::Overhearing<int>>(Get<IntegerEvent>("said"));
    // Checks once more while `first` is waiting; no second tutorial may start beside it.
    StartManager().CheckConditions();
    // The step waits for 1, so a 2 must leave it where it is.
    Answer(2);
    EXPECT_THAT(said->heard, ElementsAre(10));
    EXPECT_TRUE(Get<Tutorial>("first").IsCurrent());
    Answer(1);
    // One answer sets off the whole chain: `first` says 11, its empty second step passes at once,
    // then `second` says 20 and `late` says 30. `late` is listed first but has priority 2, while
    // the two with priority 1 keep their order in the list.
    EXPECT_THAT(said->heard, ElementsAre(10, 11, 20, 30));
    EXPECT_FALSE(Get<TutorialVariable>("tutorials/current").Value());
}

TEST_F(TutorialTest, AnInterruptedOneStartsOverAndReportsEachStepOnce) {
    Define(R"(
manager: {TutorialManager: {tutorials: only}}
only:
  base: lesson
  id: only
  steps:
    - {type: TutorialStep, id: one, isTracking: true, waitAction: {base: ask, targetValue: 1}}
    - {type: TutorialStep, id: two, isTracking: true, waitAction: {base: ask, targetValue: 2}}
)");
    StartManager();
    Answer(1);

    Restart();
    {
        // The block ends the life of this listener before the next `Restart`.
        const auto reports =
            New<Testing::Overhearing<Engine::Ref<Dictionary>>>(Get<DictionaryEvent>("events/analytics"));
        StartManager();
        // Step one was answered before the restart, but the tutorial as a whole was not finished,
        // so it begins at 0 again.
        EXPECT_EQ(Get<Tutorial>("only").StepIndex(), 0);
        Answer(1);
        Answer(2);
        // Step one is passed a second time here without a report, since it was reported in the
        // first session. Only "two" is new.
        ASSERT_EQ(reports->heard.size(), 1u);
        EXPECT_EQ(reports->heard[0]->entries.at("step_id").ToString(), "two");
    }

    Restart();
    StartManager();
    // Starting the manager a third time must not make a finished tutorial current again.
    EXPECT_TRUE(Get<Tutorial>("only").IsCompleted());
    EXPECT_FALSE(Get<Tutorial>("only").IsCurrent());
    EXPECT_TRUE(GameData::Get<bool>("sync_tutorial_2"));
}

TEST_F(TutorialTest, AResetOneIsTaughtAgainFromTheNextStartWithoutASecondReport) {
    Define(R"(
manager: {TutorialManager: {tutorials: only}}
only:
  base: lesson
  id: only
  steps: {type: TutorialStep, id: one, isTracking: true, preAction: {base: say, value: 5}, waitAction: {base: ask, targetValue: 1}}
)");
    StartManager();
    Answer(1);
    ASSERT_TRUE(Get<Tutorial>("only").IsCompleted());
    Get<Tutorial>("only").ResetState();

    Restart();
    // Both listeners are made before `StartManager`, as the 5 is said while the tutorial starts.
    const auto said = New<Testing::Overhearing<int>>(Get<IntegerEvent>("said"));
    const auto reports = New<Testing::Overhearing<Engine::Ref<Dictionary>>>(Get<DictionaryEvent>("events/analytics"));
    EXPECT_FALSE(Get<Tutorial>("only").IsCompleted()) << "the reset was saved";
    StartManager();
    EXPECT_TRUE(Get<Tutorial>("only").IsCurrent());
    Answer(1);
    EXPECT_TRUE(Get<Tutorial>("only").IsCompleted());
    EXPECT_THAT(said->heard, ElementsAre(5));
    // `ResetState` clears the completion but not the memory of reported steps.
    EXPECT_THAT(reports->heard, testing::IsEmpty());
}

TEST_F(TutorialTest, ACombinedConditionWaitsForItsLastPart) {
    Define(R"(
manager: {TutorialManager: {tutorials: [first, second]}}
first: {base: lesson, id: first, steps: {type: TutorialStep}}
holder: {MonoInitializer: {identity: a}}
second:
  type: Tutorial
  id: second
  steps: {type: TutorialStep}
  condition:
    type: TutorialCombinedCondition
    conditions:
      - {type: TutorialStateCondition, target: first, state: true}
      - {type: AlwaysStateCondition, targetEvent: go}
      - {type: IdentityActiveCondition, target: a, targetState: true}
)");
    StartManager();
    Get<Event>("go").Raise();
    // `first` has completed by now and the second part is met by itself, so only the identity is
    // still open.
    EXPECT_FALSE(Get<Tutorial>("second").IsCompleted());
    Spawn("holder");
    // Spawning the holder gives `a` its value. The condition notices that on its own: the test
    // neither raises `go` again nor calls `CheckConditions`.
    EXPECT_TRUE(Get<Tutorial>("second").IsCompleted());
}

TEST_F(TutorialTest, ListeningActionsCompleteOnlyForWhatTheyWaitFor) {
    Define(R"(
both: {type: TutorialMultipleIdentitiesAction, identities: [a, b], targetEvent: named}
held: {type: TutorialIdentityAction, identity: a}
rolled: {type: TutorialWaitSkillAction, targetSkill: heroes/hero/roll}
together: {type: TutorialCombinedAction, subActions: [{base: say}, {base: ask, targetValue: 4}]}
)");
    Run("both");
    Announce("a");
    // Announcing `a` twice must not stand in for the missing `b`.
    Announce("a");
    EXPECT_EQ(completions, 0);
    Announce("b");
    EXPECT_EQ(completions, 1);

    // The identity already has a value when the action begins. That does not complete it, and
    // neither does clearing the value; it waits until one is set again.
    Get<Identity>("a").SetValue(&Get<Event>("go"));
    Run("held");
    Get<Identity>("a").SetValue(nullptr);
    EXPECT_EQ(completions, 0);
    Get<Identity>("a").SetValue(&Get<Event>("go"));
    EXPECT_EQ(completions, 1);

    Run("rolled");
    Get<UsingSkillEvent>("actors/events/using_skill").Raise({&Get<Skill>("heroes/hero/heal")});
    EXPECT_EQ(completions, 0);
    // The skill raised is a copy of the target, so comparing addresses would not recognize it.
    Get<UsingSkillEvent>("actors/events/using_skill").Raise({Get<Skill>("heroes/hero/roll").CreateCopy<Skill>()});
    EXPECT_EQ(completions, 1);

    Run("together");
    // `say` is done at once, but the combined action waits for all its parts and so for the answer
    // 4.
    EXPECT_EQ(completions, 0);
    Answer(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(TutorialTest, WaitsRunOnWhileTheGameIsFrozenAndStopWhenEnded) {
    Define(R"(
none: {type: TutorialWaitForFrames, frames: 0}
second: {type: TutorialWaitForSecondsAction, duration: 1}
signal: {type: TutorialWaitForEventAction, ev: go}
dropped: {type: TutorialWaitForFrames}
)");
    // With the scale at 0 game time stands still, so the waits below complete only if they count
    // real frames and unscaled seconds.
    Time::SetScale(0);
    Run("none");
    // Zero frames means within `Begin`, before any `Step`.
    EXPECT_EQ(completions, 1);

    Run("second");
    // The wait of one second has to end between 50 and 70 steps.
    Step(50);
    EXPECT_EQ(completions, 0);
    Step(20);
    EXPECT_EQ(completions, 1);

    Run("signal");
    Step(2);
    EXPECT_EQ(completions, 0);
    Get<Event>("go").Raise();
    Step(2);
    EXPECT_EQ(completions, 1);

    Run("dropped");
    // Ended before its frame has come, the wait must not complete afterwards.
    Get<BaseTutorialAction>("dropped").End();
    Step(3);
    EXPECT_EQ(completions, 0);
}

TEST_F(TutorialTest, ActionsReachTheHeroTheWalletAndTheControls) {
    Define(R"(
all:
  type: TutorialCombinedAction
  subActions:
    - {type: TutorialFeatureAction, tutFeatureData: {disableDrop: true}}
    - {type: TutorialSetPlayerStatAction, playerStatsData: {health: 7}}
    - {type: TutorialForceAddCurrencyAction, currencyType: RuneFragment, currencyAmount: 3}
    - {type: TutorialToggleInputAction, inputActions: {inputAction: input/roll}}
)");
    // These actions need a hero and a live profile, so the whole game is started and not just the
    // profile.
    Boot();
    const int runes = PlayerProfile().GetCurrency(CurrencyType::RuneFragment);
    Run("all");
    // Four parts completing still count as one completion of the combined action.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Get<TutorialFeature>("profile/tutorial_feature").value.disableDrop);
    EXPECT_EQ(Hero().Hp(), 7);
    EXPECT_EQ(PlayerProfile().GetCurrency(CurrencyType::RuneFragment), runes + 3);
    EXPECT_FALSE(Get<InputAction>("input/roll").Enabled());
}

TEST_F(TutorialTest, InstantActionsChangeWhatTheyNameAndCompleteAtOnce) {
    Define(R"(
manager: {TutorialManager: {tutorials: [late]}}
late: {base: lesson, id: late, steps: {type: TutorialStep}}
slow: {type: TutorialSlowTimeAction, beginTimeFeedback: effects/feedback/freeze_time, endTimeFeedback: effects/feedback/unfreeze_time}
all:
  type: TutorialCombinedAction
  subActions:
    - {type: ForceTutorialCompleteAction, targetTutorial: late}
    - {type: TutorialClearVariableAction, target: tutorials/current}
    - {type: TutorialForceGachaRankAction, gachaGlobalData: profile/gacha, targetRank: Unique}
    - {type: TutorialSpawnZoneAction, zoneIndex: 4, zoneSpawnEvent: said}
    - {type: TutorialTriggerIdentity, identityEvent: named, targets: [b, a]}
    - {type: TutorialTriggerFeedbackAction, feedback: effects/feedback/freeze_time}
    - {type: TutorialForceShowInventoryItemAction, itemUI: a, itemData: items/weapons/hunting_bow}
    - {type: TutorialForceCheckAction}
    - {type: TutorialChangeStatAction, changeStatType: Heal, value1: 5}
    - {type: TutorialSetPlayerStatAction, playerStatsData: {health: 3}}
)");
    // Loads the profile without starting the game, so there is no hero for the two stat actions to
    // reach.
    Testing::LoadProfile();
    Testing::Overhearing<int> said(Get<IntegerEvent>("said"));
    Testing::Overhearing<Ref<Identity>> named(Get<IdentityEvent>("named"));
    // Fills the variable first, so that the clearing action has something to clear.
    Get<TutorialVariable>("tutorials/current").SetValue(&Get<Tutorial>("late"));
    Run("all");
    EXPECT_EQ(completions, 1) << "also the actions on a hero, with none in the scene";
    EXPECT_TRUE(Get<Tutorial>("late").IsCompleted());
    EXPECT_FALSE(Get<TutorialVariable>("tutorials/current").Value());
    EXPECT_EQ(Get<GachaGlobalData>("profile/gacha").GetGachaRank(), EquipmentRank::Unique);
    EXPECT_THAT(said.heard, ElementsAre(4));
    // Announced in the order of `targets`, `b` before `a`, and not by name.
    EXPECT_THAT(named.heard, ElementsAre(&Get<Identity>("b"), &Get<Identity>("a")));
    // The frozen time shows after a frame, not within the call.
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    Restart();
    EXPECT_TRUE(Get<Tutorial>("late").IsCompleted()) << "saved";

    Run("slow");
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    // The end feedback belongs to `End`; until then time stays frozen however long the action
    // runs.
    Get<BaseTutorialAction>("slow").End();
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, WaitsForAnIdentityACellOrATaskAndConditionsSeeTheRoomAndPopups) {
    Define(R"(
called: {type: TutorialWaitForIdentity, targetIdentity: b, identityEvent: named}
cell: {type: EquipmentCellEvent}
tapped: {type: TutorialEquipmentAction, actionType: Listen, equipmentCellEvent: cell}
task: {type: TutorialWaitForMissionComplete, targetMission: a}
here: {type: CurrentSceneCondition, roomIdentity: b, roomSpawnedEvent: run/events/room_spawned}
shown: {type: TutorialPopupCondition, identity: a, popupEvent: ui/events/popups_changed}
)");
    Run("called");
    Announce("a");
    EXPECT_EQ(completions, 0);
    Announce("b");
    EXPECT_EQ(completions, 1);

    Run("tapped");
    Get<EquipmentCellEvent>("cell").Raise({3, 2});
    EXPECT_EQ(completions, 1) << "any cell";
    Get<BaseTutorialAction>("tapped").End();
    // After `End` the action no longer listens, so the count stays at 1.
    Get<EquipmentCellEvent>("cell").Raise({0, 0});
    EXPECT_EQ(completions, 1);

    EXPECT_FALSE(Get<BaseCondition>("here").IsMeet()) << "no room";
    Boot();
    BaseCondition& here = Get<BaseCondition>("here");
    // A room exists now, but `b` does not point to it yet.
    EXPECT_FALSE(here.IsMeet());
    Get<Identity>("b").SetValue(&CurrentRoom());
    EXPECT_TRUE(here.IsMeet());

    Run("task");
    MissionTask& current = Mission().CurrentTask();
    Get<MissionTaskComplete>("run/events/task_completed").Raise(&current);
    // The finished task carries no identity so far, so it is not the one waited for.
    EXPECT_EQ(completions, 0);
    current.SetIdentity(&Get<Identity>("a"));
    Get<MissionTaskComplete>("run/events/task_completed").Raise(&current);
    EXPECT_EQ(completions, 1);

    BaseCondition& shown = Get<BaseCondition>("shown");
    // If several popups are showing, the last one found is used; any of them serves the check.
    BasePopup* showing = nullptr;
    for (BasePopup* popup : FindObjectsOfType<BasePopup>()) {
        if (popup->IsShowing()) showing = popup;
    }
    ASSERT_TRUE(showing);
    Get<Identity>("a").SetValue(showing);
    EXPECT_TRUE(shown.IsMeet());
    // The identity still has a value, but that is no popup on show, so the condition must fail.
    Get<Identity>("a").SetValue(&CurrentRoom());
    EXPECT_FALSE(shown.IsMeet());
}

TEST_F(TutorialTest, AForcedPickupFliesToTheHeroFromAfarAndNoOtherDoes) {
    Define("force: {type: TutorialForcePickupAction, pickupIdentity: a, pickupCollection: loot/pickups/all}");
    Boot();
    const auto drop = [&](float east) -> PickupItem& {
        // Called once for each side, 12 units east and 12 units west, so both pickups lie equally
        // far from the hero and only the identity tells them apart.
        auto& pickup = Get<Pools>("shared/pools").Spawn(Get<PickupItem>("loot/pickups/soul"));
        pickup.GetTransform().SetPosition(Hero().Position() + Vec3(east, 0, 0));
        pickup.OnGrounded();
        return pickup;
    };
    const Ref<PickupItem> named = &drop(12);
    const Ref<PickupItem> other = &drop(-12);
    named->SetIdentity(&Get<Identity>("a"));
    // Naming the identity is not enough: this call makes `a` point to the pickup, and the action
    // finds it through `a`.
    named->BindIdentity();
    StepSeconds(1);
    EXPECT_TRUE(named->GetSceneObject().ActiveSelf()) << "too far to come by itself";
    Run("force");
    // The action completes when the flight begins. The arrival is checked after it with a wait of
    // its own.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(StepUntil([&] { return !named->GetSceneObject().ActiveSelf(); }, 3)) << "it was picked up";
    EXPECT_TRUE(other->GetSceneObject().ActiveSelf());
}

TEST_F(TutorialTest, ALessonCanStageAFightAndWaitForItsEnd) {
    Define(R"(
zone: {base: missions/kit/zone, with: {level: missions/opening/level, at: A}, zoneIndex: 9, enemyDatas: {enemyConfig: enemies/raider/config}}
stage: {type: TutorialSpawnEnemy, zoneConfig: zone}
face: {type: TutorialForcePlayerTransformAction, target: a}
slain: {type: TutorialWaitForActorEvent, targetState: Die, actorEvent: actors/events/enemy_died, targetIdentity: a}
cleared: {type: TutorialWaitForZoneCleared, targetZoneIndex: 9}
)");
    Boot();
    Run("stage");
    ASSERT_TRUE(
        StepUntil([&] { return CurrentRoom().GetEnemiesOfZone(9) && !CurrentRoom().GetEnemiesOfZone(9)->empty(); }));
    const Engine::Ref<AIEnemy> raider = CurrentRoom().GetEnemiesOfZone(9)->front();
    raider->SetIdentity(&Get<Identity>("a"));
    raider->BindIdentity();

    // Turns the hero around first, so that the check cannot pass on the direction it happened to
    // face.
    Hero().GetTransform().SetRotation(Euler({0, 180, 0}));
    Run("face");
    // `Flat` is applied to the difference, so a raider standing higher or lower does not tilt the
    // expected direction.
    const Vec3 towards = Normalized(Flat(raider->GetTransform().Position() - Hero().GetTransform().Position()));
    EXPECT_THAT(Hero().GetTransform().Forward(), Testing::IsNear(towards, 0.01f));
    auto& heroVariable = Get<PlayerVariable>("variables/player");
    const Engine::Ref<Player> hero = heroVariable.Value();
    heroVariable.SetValue(nullptr);
    // Calls `Begin` directly instead of `Run`, which would subscribe a second handler to the same
    // action and count its completion twice.
    completions = 0;
    Get<BaseTutorialAction>("face").Begin();
    EXPECT_EQ(completions, 1) << "with no hero it still completes";
    // The hero has to be back before the fight goes on below.
    heroVariable.SetValue(hero);

    Run("slain");
    // Resets the counter, but `slain` is still listening. From here both add to the same count: 1
    // with the death, 2 once the zone is cleared.
    Run("cleared");
    StepSeconds(2);
    EXPECT_EQ(completions, 0);
    Slay(*raider);
    EXPECT_EQ(completions, 1);
    // The zone may report itself cleared some frames after the death, so this is waited for.
    EXPECT_TRUE(StepUntil([&] { return completions == 2; }));
}

TEST_F(TutorialTest, MissionConditionsReadTheCompletedSlots) {
    Define(R"(
mission: {abstract: true, type: MissionCondition, targetMission: missions/opening/config}
all: {base: mission, op: CompleteAll}
never: {base: mission, op: NotComplete}
one: {base: mission, op: CompleteOne}
certain: {base: mission, op: CompleteCertain, values: [0, 7]}
)");
    Testing::LoadProfile();
    // Collects the names of the conditions that are met, in the order of the list below, so each
    // `ElementsAre` also shows which ones are not.
    const auto met = [&] {
        std::vector<std::string> names;
        for (const char* name : {"all", "never", "one", "certain"}) {
            if (Get<BaseCondition>(name).IsMeet()) names.push_back(name);
        }
        return names;
    };
    auto& opening = Get<MissionConfigData>("missions/opening/config");
    EXPECT_THAT(met(), ElementsAre("never"));
    opening.CompleteMission(0, 0, false);
    EXPECT_THAT(met(), ElementsAre("one"));
    opening.CompleteMission(0, 1, false);
    // `all` is still missing after two slots, and `never` left the list with the first one.
    EXPECT_THAT(met(), ElementsAre("one", "certain"));
}

// Plays the shipped lessons in the full game. `finger` does the touching, so a control that lies
// under the lesson's shade cannot be used by accident, and the helpers wait for a lesson's step or
// hint instead of counting frames.
class LessonsTest : public Testing::GameTest {
protected:
    Tutorial& Lesson(const std::string& name) { return Get<Tutorial>("tutorials/" + name); }

    /// Steps until the lesson is at that step, for a few seconds at most.
    bool ReachStep(const std::string& name, int step) {
        // Compares for equality, so a step that begins and ends between two looks goes unseen. It
        // fits steps that wait for the player.
        return StepUntil([&] { return Lesson(name).StepIndex() == step; }, 5);
    }

    bool HintShown(const std::string& control) {
        // The control must have a `Hint/Bubble` below it. The bubble's own switch is read,
        // whatever the state of its parents.
        return Testing::FindWidget(control).GetTransform().Find("Hint/Bubble")->GetSceneObject().ActiveSelf();
    }

    /// The brightest channel of the screen outside the control that a lesson points at, its bubble and whatever else
    /// it holds. A shade of 90% black leaves at most a tenth of white: anything brighter was drawn over it.
    int BrightestBesides(std::initializer_list<std::string_view> controls) {
        std::vector<Rect> lifted;
        // The boxes are gathered before the screenshot with no step between, so they match what
        // the picture shows.
        for (const std::string_view control : controls) AddBoxes(Testing::FindWidget(control).GetTransform(), lifted);
        const Picture picture = Testing::Screenshot();
        int brightest = 0;
        for (int y = 0; y < picture.size.y; ++y) {
            for (int x = 0; x < picture.size.x; ++x) {
                // A screenshot runs from the bottom up, like the screen.
                const Vec2 point{x + 0.5f, y + 0.5f};
                // The middle of the pixel is tested, so one that a box covers by less than half
                // still counts as outside.
                if (std::ranges::any_of(lifted, [&](const Rect& box) { return box.Contains(point); })) continue;
                const Color32 pixel = picture.At(x, y);
                // The channels are widened to `int` because `std::max` over a list needs one
                // common type.
                brightest = std::max({brightest, int{pixel.r}, int{pixel.g}, int{pixel.b}});
            }
        }
        return brightest;
    }

    /// The boxes of what is shown below `transform`, grown a little where their edges blend.
    static void AddBoxes(const Transform& transform, std::vector<Rect>& boxes) {
        // A hidden branch draws nothing, so it must not hide bright pixels from the check. An
        // object without a `RectTransform` adds no box, but its children are still visited.
        if (!transform.GetSceneObject().ActiveInHierarchy()) return;
        if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
            const Rect box = rect->ScreenRect();
            // Three pixels on each side, hence 6 in width and height.
            boxes.push_back({box.x - 3, box.y - 3, box.width + 6, box.height + 6});
        }
        for (const Transform* child : transform.Children()) AddBoxes(*child, boxes);
    }

    /// From a new game to the lessons that follow the first kill.
    void WinTheFirstFight() {
        Boot();
        // Being moved to A fulfils the walking step. The enemies are awaited only after that step
        // has passed.
        WarpHeroTo("A");
        // A failed `ASSERT` leaves only this helper, so callers wrap the call in
        // `ASSERT_NO_FATAL_FAILURE` to stop as well.
        ASSERT_TRUE(ReachStep("first_steps", 1));
        ASSERT_TRUE(StepUntil([&] { return !LivingEnemies().empty(); }, 5));
        Slay(*LivingEnemies().front());
    }

    void TapFirstGear() {
        const auto* row = Testing::FindWidget("Carried/List/View").GetComponent<RecyclingView>()->CellAt(0);
        // Cell 0 of the list is a whole row, and its first child is the gear. The list has to be
        // on screen, because the tap goes to the place where that child is drawn.
        finger.TapAt(RectTransform::Of(row->GetTransform().GetChild(0)).ScreenRect().Center());
    }

    Testing::Touch finger{*this};
};

TEST_F(LessonsTest, TheOpeningTeachesEachMoveThroughItsControlAndTheCampTeachesTheBag) {
    Boot();
    Step(2);
    ASSERT_TRUE(Lesson("first_steps").IsCurrent());
    EXPECT_TRUE(Testing::CanTouch("Safe/Move"));
    EXPECT_TRUE(HintShown("Safe/Walking"));
    // The last size is the one the rest of the test works with, so it has to stay at the end.
    for (const Vec2Int& size : {Vec2Int{1024, 768}, Vec2Int{2340, 1080}, Vec2Int{1280, 720}}) {
        Screen::SetSize(size);
        Step(2);
        EXPECT_TRUE(Testing::CanTouch("Safe/Move")) << size.x;
        Testing::SaveScreenshot(Format("lesson_move_{0}", size.x));
    }
    EXPECT_FALSE(Testing::CanTouch("Actions/Shoot")) << "the shade covers what the lesson is not about";
    // A tenth of 255 is 25.5, so 26 is the brightest that white can be under the shade.
    EXPECT_LE(BrightestBesides({"Safe/Move", "Safe/Walking"}), 26) << "the banner and the buttons lie under the shade";

    WarpHeroTo("A");
    ASSERT_TRUE(ReachStep("first_steps", 1));
    Step(2);
    EXPECT_TRUE(Testing::CanTouch("Actions/Attack"));
    EXPECT_TRUE(Testing::CanTouch("Safe/Move")) << "the hero may walk to the slimes";
    EXPECT_TRUE(HintShown("Actions/Attack"));
    EXPECT_FALSE(HintShown("Safe/Walking")) << "one lesson at a time";
    Testing::SaveScreenshot("lesson_attack");
    ASSERT_TRUE(StepUntil([&] { return !LivingEnemies().empty(); }, 5));
    Slay(*LivingEnemies().front());
    ASSERT_TRUE(ReachStep("first_steps", 2));
    StepSeconds(2);
    // Pairs each control with the step its use leads to; -1 marks the last one, which completes
    // the lesson. The first entry spells out `std::pair`, which fixes the type for the braced ones
    // after it.
    for (const auto& [control, step] : {std::pair("Actions/Shoot", 3), {"Actions/Roll", 4}, {"Actions/Heal", -1}}) {
        ASSERT_TRUE(StepUntil([&] { return HintShown(control); }, 3)) << control;
        Step(2);
        // "Actions/" has 8 characters, so `control[8]` is the first letter of the control's own
        // name. Heal is shown on the 4:3 screen and the others on the wide one.
        Screen::SetSize({control[8] == 'H' ? 1024 : 2340, control[8] == 'H' ? 768 : 1080});
        Step(2);
        EXPECT_LE(BrightestBesides({control}), 26) << control;
        Testing::SaveScreenshot("lesson_" + std::string(control).substr(8));
        // The usual size returns before anything is tapped, and the two steps let the layout
        // follow.
        Screen::SetSize({1280, 720});
        Step(2);
        EXPECT_TRUE(Testing::CanTouch(control));
        EXPECT_FALSE(Testing::CanTouch("Safe/Move")) << control;
        // Read just before the tap. Only the heal has to raise it, after the lesson has wounded
        // the hero.
        const float hp = Hero().Hp();
        finger.Tap(control);
        if (step < 0) {
            ASSERT_TRUE(StepUntil([&] { return Lesson("first_steps").IsCompleted(); }, 5));
            EXPECT_GT(Hero().Hp(), hp);
        } else {
            ASSERT_TRUE(ReachStep("first_steps", step)) << control;
        }
    }
    EXPECT_TRUE(Testing::CanTouch("Safe/Move")) << "the shade has gone";
    EXPECT_TRUE(Lesson("first_steps").IsCompleted());
    FinishTasks();
    // The sabre is handed over before leaving, so that the bag lesson in the camp has gear to
    // point at.
    PlayerProfile().ReceiveNewEquipments({Testing::MakeItem("items/weapons/duelist_sabre")}, true);
    LeaveVictorious();
    EXPECT_TRUE(Lesson("first_steps").IsCompleted());

    StepSeconds(1);
    ASSERT_TRUE(Lesson("first_bag").IsCurrent());
    EXPECT_FALSE(Testing::CanTouch("Play/Adventure"));
    EXPECT_LE(BrightestBesides({"Menu/Inventory"}), 26) << "the badges of the buttons lie under the shade";
    Testing::SaveScreenshot("lesson_bag");
    finger.Tap("Menu/Inventory");
    // Opening the bag leads on to step 2, in which the lesson waits for a piece of gear to be
    // tapped.
    ASSERT_TRUE(ReachStep("first_bag", 2));
    StepSeconds(0.5);
    Testing::SaveScreenshot("lesson_pick");
    TapFirstGear();
    // The tap ends the bag lesson, and the equipping lesson takes over on the page that it opens.
    ASSERT_TRUE(StepUntil([&] { return Lesson("first_equip").IsCurrent(); }, 3));
    EXPECT_TRUE(Lesson("first_bag").IsCompleted());
    StepSeconds(0.5);
    EXPECT_FALSE(Testing::CanTouch("Actions/Sell"));
    Testing::SaveScreenshot("lesson_equip");
    finger.Tap("Actions/Equip");
    StepSeconds(0.5);
    EXPECT_EQ(PlayerProfile().GetEquippedEquipment(SlotIndex::DefaultWeapon)->Id(), "duelist_sabre");
    EXPECT_TRUE(Lesson("first_equip").IsCompleted());
    EXPECT_FALSE(Lesson("first_equip").IsCurrent());
    // Both lessons are read again after a restart, so what counts is the saved state and not the
    // one in memory.
    Restart();
    EXPECT_TRUE(Lesson("first_bag").IsCompleted()) << "saved";
    EXPECT_TRUE(Lesson("first_equip").IsCompleted()) << "saved";
}

// The heal lesson wounds the hero only as its shade rises: a potion drunk while the lesson was on its way used to
// leave the lesson waiting out the potion's cooldown.
TEST_F(LessonsTest, TheHealLessonWoundsTheHeroOnlyAsItPointsAtThePotion) {
    ASSERT_NO_FATAL_FAILURE(WinTheFirstFight());
    for (const auto& [control, step] : {std::pair("Actions/Shoot", 3), {"Actions/Roll", 4}}) {
        ASSERT_TRUE(StepUntil([&] { return HintShown(control); }, 5)) << control;
        finger.Tap(control);
        ASSERT_TRUE(ReachStep("first_steps", step)) << control;
    }
    const float full = Hero().MaxHp();
    Step(2);
    // Two steps after the roll the heal step is reached but its hint is not up, which is the gap
    // this test is about.
    EXPECT_FALSE(HintShown("Actions/Heal")) << "the lesson pauses before it points";
    EXPECT_EQ(Hero().Hp(), full) << "no wound while nothing points at the potion";
    ASSERT_TRUE(StepUntil([&] { return HintShown("Actions/Heal"); }, 3));
    // The hint and the wound come together: health is full just before and lower as soon as the
    // bubble shows.
    EXPECT_LT(Hero().Hp(), full);
}

// Under a lesson's shade a key does only what a finger can: the key of the control that the lesson points at moves it
// on, and every other key does nothing. A potion drunk by H under the bow's lesson used to leave the heal's lesson
// waiting out its cooldown.
TEST_F(LessonsTest, UnderALessonsShadeOnlyTheKeyOfWhatItPointsAtIsHeard) {
    ASSERT_NO_FATAL_FAILURE(WinTheFirstFight());

    std::string heard;
    for (const char* name : {"attack", "attack_range", "roll", "heal", "move", "artifact1"}) {
        // `name` is captured by value because it changes with the loop, while all the handlers
        // write to the one `heard`.
        Get<InputAction>(std::string("input/") + name).performed.Add(&Hero(), [&heard, name] { heard += name; });
    }
    const auto press = [&](const char* key) {
        Input::SetKey(key, true);
        // The key is held for three frames and released for three, so each press is seen as one of
        // its own.
        Step(3);
        Input::SetKey(key, false);
        Step(3);
    };
    struct Case {
        const char *control, *key, *action;
        int next; ///< -1 for the last
    };
    for (const Case& each : {Case{"Actions/Shoot", "K", "attack_range", 3}, Case{"Actions/Roll", "Space", "roll", 4},
                             Case{"Actions/Heal", "H", "heal", -1}}) {
        ASSERT_TRUE(StepUntil([&] { return HintShown(each.control); }, 5)) << each.control;
        Step(2);
        for (const char* key : {"J", "K", "Space", "H", "W", "1"}) {
            // Compares the characters; comparing the two pointers would not be reliable.
            if (std::string_view(key) != each.key) press(key);
        }
        // `std::exchange` reads and empties `heard` in one go, so the next check starts clean. For
        // the bow, J, Space, H, W and 1 must leave it empty, and then K must give exactly
        // "attack_range".
        EXPECT_EQ(std::exchange(heard, {}), "") << each.control;
        press(each.key);
        EXPECT_EQ(std::exchange(heard, {}), each.action);
        if (each.next < 0) {
            EXPECT_TRUE(StepUntil([&] { return Lesson("first_steps").IsCompleted(); }, 1));
        } else {
            EXPECT_TRUE(StepUntil([&] { return Lesson("first_steps").StepIndex() == each.next; }, 1)) << each.key;
        }
    }
    // The same key was silent under each of the shades above, so hearing it now shows that the
    // blocking has ended.
    press("J");
    EXPECT_EQ(heard, "attack") << "the shade has gone";
}

// The bag may hold only gear for another hero: its page has no Equip button, so there is no equipping lesson, then or
// later on the hero's own gear.
TEST_F(LessonsTest, GearOfAnotherClassLeavesOutTheEquippingLesson) {
    Boot();
    Step(2);
    FinishTasks();
    // Nothing of the opening was played. Finishing the tasks ends its lessons, which may take a
    // few seconds.
    ASSERT_TRUE(StepUntil([&] { return Lesson("first_steps").IsCompleted(); }, 8));
    PlayerProfile().ReceiveNewEquipments({Testing::MakeItem("items/weapons/woodsman_axe")}, true);
    LeaveVictorious();
    StepSeconds(1);
    ASSERT_TRUE(Lesson("first_bag").IsCurrent());
    finger.Tap("Menu/Inventory");
    ASSERT_TRUE(ReachStep("first_bag", 2));
    StepSeconds(0.5);
    TapFirstGear();
    StepSeconds(0.5);
    Testing::SaveScreenshot("lesson_other_class");
    EXPECT_FALSE(Testing::CanTouch("Actions/Equip")) << "the axe is not for this hero";
    // The bag lesson is completed by the tap even though no equipping lesson can follow it.
    EXPECT_TRUE(Lesson("first_bag").IsCompleted());
    EXPECT_FALSE(Testing::CanTouch("TutorialBlocker/Shade")) << "no shade is left with nothing lifted";
    EXPECT_TRUE(Testing::CanTouch("Actions/Sell"));

    // This page does have the button that the equipping lesson points at, so a lesson still left
    // open would start here.
    finger.Tap("Slots/Melee/Cell");
    StepSeconds(0.5);
    ASSERT_TRUE(Testing::CanTouch("Actions/Equip")) << "the worn sword's page offers to take it off";
    EXPECT_FALSE(Testing::CanTouch("TutorialBlocker/Shade"));
    EXPECT_TRUE(Lesson("first_equip").IsCompleted());
    Restart();
    EXPECT_TRUE(Lesson("first_equip").IsCompleted()) << "saved";
}

TEST_F(LessonsTest, AnEquippingLessonLeftHalfWayIsNotGivenAgainOnTheHerosOwnGear) {
    // Done before the game starts, so that the camp goes straight to the bag lesson.
    Lesson("first_steps").ForceComplete();
    BootToHome();
    PlayerProfile().ReceiveNewEquipments({Testing::MakeItem("items/weapons/duelist_sabre")}, true);
    ASSERT_TRUE(StepUntil([&] { return Lesson("first_bag").IsCurrent(); }, 3));
    finger.Tap("Menu/Inventory");
    ASSERT_TRUE(ReachStep("first_bag", 2));
    StepSeconds(0.5);
    TapFirstGear();
    ASSERT_TRUE(StepUntil([&] { return Lesson("first_equip").IsCurrent(); }, 3));

    // Leaves while the equipping lesson is current and unfinished.
    Restart();
    BootToHome();
    StepSeconds(1);
    // An unfinished lesson would normally start over, but this one counts as completed at the next
    // start. Otherwise it would come up on the page of the worn sword.
    EXPECT_TRUE(Lesson("first_equip").IsCompleted());
    finger.Tap("Menu/Inventory");
    StepSeconds(0.5);
    finger.Tap("Slots/Melee/Cell");
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::CanTouch("Actions/Equip")) << "the worn sword's page offers to take it off";
    EXPECT_FALSE(Testing::CanTouch("TutorialBlocker/Shade"));
}

TEST_F(LessonsTest, TheEndOfTheMissionEndsTheLessonsLeftAndLeavesTheWayOutFree) {
    Boot();
    Step(2);
    FinishTasks();
    ASSERT_TRUE(StepUntil([] { return Testing::CanTouch("Safe/Leave"); }));
    // The way out is free at once, while the lesson may need some seconds to finish.
    EXPECT_TRUE(StepUntil([&] { return Lesson("first_steps").IsCompleted(); }, 8));
    finger.Tap("Safe/Leave");
    WaitForRoom("missions/home/config");
    StepSeconds(1);
    EXPECT_TRUE(Lesson("first_bag").IsCurrent()) << "the camp's lesson follows in the same session";

    // A dialog that opens over the lesson is drawn above its shade, and can be answered.
    Get<ShowPopupEvent>("events/show_popup").Raise({ClassName::Of<NotificationPopup>(), false, ShowAction::DoNothing});
    StepSeconds(0.5);
    Testing::SaveScreenshot("lesson_dialog");
    finger.Tap("Buttons/Confirm");
    StepSeconds(0.5);
    EXPECT_FALSE(Testing::CanTouch("Play/Adventure")) << "the shade is still there";

    // Tapping beside what it points at gets through it. Where the bag was never opened, its gear is nowhere to be
    // pointed at: no shade rises over nothing, and the camp is free.
    finger.Tap("TutorialBlocker/Shade");
    StepSeconds(1);
    // The tap passed the step that points at the menu, and step 2 now waits for gear that is not
    // on screen.
    EXPECT_EQ(Lesson("first_bag").StepIndex(), 2);
    EXPECT_FALSE(Testing::CanTouch("TutorialBlocker/Shade"));
    EXPECT_TRUE(Testing::CanTouch("Play/Adventure"));
}

TEST_F(LessonsTest, TappingBesideALessonsTargetMovesOnAndQuittingStartsTheLessonsAgain) {
    Boot();
    Step(2);
    // Tapping the shade counts as passing the step, so the lesson goes on to 1 although the hero
    // has not moved.
    finger.Tap("TutorialBlocker/Shade");
    ASSERT_TRUE(ReachStep("first_steps", 1));
    Restart();
    Boot();
    Step(2);
    EXPECT_TRUE(Lesson("first_steps").IsCurrent());
    EXPECT_EQ(Lesson("first_steps").StepIndex(), 0) << "an unfinished lesson starts over";

    // Each lesson that points at a control lets the player tap past it.
    WarpHeroTo("A");
    ASSERT_TRUE(StepUntil([&] { return !LivingEnemies().empty(); }, 5));
    Slay(*LivingEnemies().front());
    for (const std::string control : {"Actions/Shoot", "Actions/Roll", "Actions/Heal"}) {
        // Waits for each hint first, as the shade belongs to the control that is being pointed at.
        ASSERT_TRUE(StepUntil([&] { return HintShown(control); }, 3)) << control;
        finger.Tap("TutorialBlocker/Shade");
    }
    StepSeconds(0.5);
    EXPECT_TRUE(Lesson("first_steps").IsCompleted());
}

} // namespace

/*
 * Checks small scene components that show, hide, fire or follow in answer to events, conditions
 * and the hero's position. A test loads a few assets, spawns an object, then moves the hero or
 * raises an event and reads which children are active or which signals arrived. Signals are
 * gathered in one string where their order matters.
 */
#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Reflection/Describe.h"
#include "framework/Events/Events.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Interactables/InteractUI.h"
#include "game/GamePlay/Interactables/TestInteractable.h"
#include "game/GamePlay/Interactables/TriggerArea.h"
#include "game/GamePlay/UnlockableFeature.h"
#include "tests/support/ArenaTest.h"

namespace {

using namespace Quorvane2;
using Testing::IsNear;

// A condition whose answer the test sets by hand. Changing met tells nobody, so Trigger has to be
// called afterwards for the reactors to look again.
struct HandSetCondition : BaseCondition {
    bool IsMeet() const override { return met; }
    bool met = false;
};
ENGINE_TYPE(HandSetCondition, BaseCondition) {}

class SwitchesTest : public Testing::ArenaTest {
protected:
    // Finds inactive children too, which the tests rely on. The name must exist, because the
    // result is used directly.
    static SceneObject& Child(const SceneObject& root, const char* name) {
        return root.GetTransform().FindDescendant(name)->GetSceneObject();
    }
};

TEST_F(SwitchesTest, SwitchesAnswerOnlyToTheirOwnIdentity) {
    Load(R"(
mine: {type: Identity}
other: {type: Identity}
show: {type: IdentityEvent}
hide: {type: IdentityEvent}
switch:
  SetActiveObject: {identity: mine, target: ./Lamp}
  ActivateObject: {identity: mine, target: ./Barrier}
  IdentityEventListener#show: {event: show, response: [SetActiveObject.OnShow, ActivateObject.OnShow]}
  IdentityEventListener#hide: {event: hide, response: [SetActiveObject.OnHide, ActivateObject.OnHide]}
  children:
    Lamp: {}
    Barrier: {base: missions/kit/barrier, AtMark: remove}
)");
    const SceneObject& object = Spawn("switch");
    // The foreign identity comes first each time, while the state it would cause differs from the
    // present one, so a wrong answer would be seen.
    const std::tuple<const char*, const char*, bool> steps[] = {
        {"show", "other", false}, {"show", "mine", true}, {"hide", "other", true}, {"hide", "mine", false}};
    for (const auto& [channel, name, shown] : steps) {
        Get<IdentityEvent>(channel).Raise(Get<Identity>(name));
        StepSeconds(1);
        EXPECT_EQ(Child(object, "Lamp").ActiveSelf(), shown) << channel << " " << name;
        EXPECT_EQ(Child(object, "Barrier").ActiveSelf(), shown) << channel << " " << name;
    }
}

TEST_F(SwitchesTest, ReactorsAndMarksFollowAnUnlock) {
    Load(R"(
condition: {type: HandSetCondition}
feature: {type: GenericUnlockable, conditions: condition}
button:
  RectTransform: {}
  CanvasGroup: {}
  RippleButton: {}
  HideVisualUnlockReactor: {featureObj: feature, visualContainer: ./Content, activateObj: ./Teaser}
  ReduceAlphaUnlockReactor: {featureObj: feature, canvasGroup: ., visual: ./Padlock, targetAlpha: 0.5, btnObj: .}
  NotiMark: {condition: condition, visual: ./Dot}
  children: {Content: {}, Teaser: {}, Padlock: {}, Dot: {}}
)");
    Get<GenericUnlockable>("feature").Initialize();
    const SceneObject& button = Spawn("button");
    for (const bool unlocked : {false, true}) {
        Get<HandSetCondition>("condition").met = unlocked;
        Get<HandSetCondition>("condition").Trigger();
        for (const char* name : {"Content", "Dot"}) EXPECT_EQ(Child(button, name).ActiveSelf(), unlocked) << name;
        // The teaser and the padlock stand for the locked state, so they are the reverse of the
        // content and the dot.
        for (const char* name : {"Teaser", "Padlock"}) EXPECT_NE(Child(button, name).ActiveSelf(), unlocked) << name;
        EXPECT_EQ(button.GetComponent<CanvasGroup>()->Alpha(), unlocked ? 1 : 0.5f);
        EXPECT_EQ(button.GetComponent<RippleButton>()->IsInteractable(), unlocked);
    }
}

TEST_F(SwitchesTest, AnAreaFiresOnceAtAnyHeightAndAFollowerKeepsItsSide) {
    Load(R"(
area: {position: [6, 20, 0], TriggerArea: {radius: 5}}
follower: {position: [-9, 0, 0], FollowPlayer: {initOnStart: true, initialFollowState: true, distance: 2, speed: 100}}
)");
    SpawnHero();
    auto& area = Spawn<TriggerArea>("area");
    const SceneObject& follower = Spawn("follower");
    std::string heard;
    area.OnPlayerInEvent.Add(nullptr, [&] { heard += "in "; });
    area.OnPlayerOutEvent.Add(nullptr, [&] { heard += "out "; });
    const auto standAt = [&](float x) {
        Hero().Warp({x, 0, 0});
        Step(3);
        return heard;
    };
    // The area hangs 20 up, but height is ignored. It is centred on x 6 with radius 5, so 0.9 is
    // 5.1 away and outside, and 1.1 is 4.9 away and inside.
    EXPECT_EQ(standAt(0.9f), "");
    EXPECT_EQ(standAt(1.1f), "in ");
    // Having fired, the area switches itself off and has to be activated again before it can
    // report the hero leaving.
    EXPECT_FALSE(area.IsActiveAndEnabled());
    area.GetSceneObject().SetActive(true);
    // Leaving needs more than the radius: at 5.4 away nothing is heard, at 5.6 the signal comes.
    EXPECT_EQ(standAt(0.6f), "in ");
    EXPECT_EQ(standAt(0.4f), "in out ");
    // It started left of the hero, at x -9, and so stays 2 to the left.
    EXPECT_THAT(follower.GetTransform().Position(), IsNear(Hero().LockPosition() - Vec3(2, 0, 0), 0.05f));
}

TEST_F(SwitchesTest, AnEventAreaRaisesItsChannelBeforeItsOwnSignalAndOnlyOnce) {
    Load(R"(
entered: {type: Event}
area: {position: [3, 0, 0], TriggerEventArea: {radius: 1, ev: entered}}
)");
    SpawnHero();
    auto& area = Spawn<TriggerEventArea>("area");
    std::string heard;
    struct Noting : Object, IEventListener<> {
        void OnEventRaised(IEvent<>&) override { *notes += "channel "; }
        std::string* notes = nullptr;
    };
    const Ref<Noting> channel = New<Noting>();
    // The listener needs its string before the event can be raised, because OnEventRaised writes
    // through the pointer.
    channel->notes = &heard;
    Get<Event>("entered").AddListener(channel);
    area.OnPlayerInEvent.Add(nullptr, [&] { heard += "signal "; });
    // 2.5 is already inside the radius of 1 around x 3, and the further move to 3 must not raise
    // the event again.
    for (const float x : {0.0f, 2.5f, 3.0f}) {
        Hero().Warp({x, 0, 0});
        Step(3);
    }
    EXPECT_EQ(heard, "channel signal ");
}

TEST_F(SwitchesTest, ATrialInteractableLogsItsUseAndThenRefusesMore) {
    Load("stone: {position: [3, 0, 0], TestInteractable: {radius: 1}}");
    SpawnHero();
    auto& stone = Spawn<TestInteractable>("stone");
    int uses = 0;
    stone.OnInteract.Add(nullptr, [&](BaseInteractable&, const Any& data) {
        ++uses;
        EXPECT_EQ(data.As<TestInteractable>(), &stone);
    });
    // The hero comes, leaves and comes again; the second visit must not count.
    for (const float x : {0.0f, 3.0f, 0.0f, 3.0f}) {
        Hero().Warp({x, 0, 0});
        Step(3);
    }
    EXPECT_EQ(uses, 1);
    EXPECT_FALSE(stone.Interactable());
    EXPECT_THAT(LogLines(), testing::Contains("(Interact, 0)"));
}

TEST_F(SwitchesTest, TheInteractButtonActsOnceAndHides) {
    Load(R"(
offer: {type: InteractableUIEvent}
popup:
  base: ui/popups/overlay
  InteractUI: {interactableUIEvent: offer, target: ./Use, interactBtn: ./Use}
  children: {Use: {active: false, RectTransform: {}, Button: {}}}
)");
    SceneObject& popup = Spawn("popup");
    popup.SetActive(true);
    SceneObject& use = Child(popup, "Use");
    int clicks = 0;
    Get<InteractableUIEvent>("offer").Raise({InteractableUIAction::ShowUI, {nullptr, [&] { ++clicks; }}});
    EXPECT_TRUE(use.ActiveSelf());
    // The clicks are invoked directly, so the second one reaches the button although it is hidden
    // by then; the callback must have been let go after the first.
    for (int tap = 0; tap < 2; ++tap) use.GetComponent<Button>()->OnClick().Invoke();
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(use.ActiveSelf());
}

} // namespace

/*
 * Sends fingers and keys at widgets and checks who hears of them. A hit test picks the topmost
 * widget at a point, and its object or a parent that handles presses receives the events.
 * Recorders added to widgets write each event down as a word with its pointer's number, and Take
 * reads and empties that record, so every check covers what happened since the last. Groups,
 * clippers, sorting orders and cameras decide who can be reached, and a key must obey the same
 * rules as a finger.
 */
#include "engine/Canvas/Pointer/KeyShortcut.h"
#include "engine/Canvas/Pointer/PointerRouter.h"
#include "engine/Canvas/Widgets/Button.h"
#include "engine/Input/OnScreenControl.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Engine {

// Adds nothing to its base. It gives the YAML below a registered type to name, which has to be
// known before the screen is loaded.
class PadControl : public OnScreenControl {};

ENGINE_TYPE(PadControl, OnScreenControl) {}

} // namespace Engine

namespace Testing {
namespace {

using namespace Engine;

// Handles presses but not drags, so a scroll view around it is free to take over a moving finger.
class PressRecorder : public Behaviour, public IPressHandler {
public:
    void OnPointerDown(const PointerData& pointer) override { Note("down", pointer); }
    void OnPointerUp(const PointerData& pointer) override { Note(pointer.cancelled ? "cancel" : "up", pointer); }
    void OnPointerClick(const PointerData& pointer) override { Note("click", pointer); }

    std::string Take() { return std::exchange(heard, ""); }

protected:
    void Note(std::string_view what, const PointerData& pointer) {
        // Each word ends in a space, which is why the expected strings do too.
        heard += fmt::format("{}{} ", what, pointer.pointerId);
    }

private:
    std::string heard;
};

// Being a drag handler as well, it keeps a moving finger to itself.
class DragRecorder : public PressRecorder, public IDragHandler {
public:
    void OnDrag(const PointerData& pointer) override { Note("drag", pointer); }
};

class PointerTest : public CanvasTest {
protected:
    // The object owns the recorder, so the reference is good as long as the widget lives.
    template <class Recorder = PressRecorder>
    static Recorder& Record(std::string_view path) {
        return FindWidget(path).GetSceneObject().AddComponent<Recorder>();
    }

    static std::string HitAt(Vec2 point) {
        // The name is empty when nothing is hit, so a miss can be compared like a hit.
        const Widget* widget = HitTest(point).widget;
        return widget ? widget->GetSceneObject().Name() : "";
    }

    const Vec2 middle{640, 360};
};

TEST_F(PointerTest, APressStaysWithItsObjectAndClicksOnlyOverIt) {
    Show("Pad: {RectTransform: {size: 100}, children: {Face: {RectTransform: Fill, Image: {color: '#00000000'}}}}");
    // Pad draws nothing itself. Its fully transparent child is what the finger hits, and the press
    // passes up to Pad.
    PressRecorder& pad = Record("Pad");
    // Pad reaches 50 from its middle, so 30 ends over it and clicks. The 300 below ends outside:
    // Pad still hears the release, but no click.
    finger.Drag("Pad", {30, 0});
    EXPECT_EQ(pad.Take(), "down0 up0 click0 ");
    finger.Drag("Pad", {300, 0});
    EXPECT_EQ(pad.Take(), "down0 up0 ");

    finger.Press("Pad");
    ASSERT_EQ(Input::Fingers().size(), 1u);
    EXPECT_TRUE(Input::Fingers()[0].startedOverInterface);
    Input::ReleaseAll();
    // The release reaches Pad as a cancel with the next frame, and a cancelled press does not
    // click.
    Step();
    EXPECT_EQ(pad.Take(), "down0 cancel0 ");
}

TEST_F(PointerTest, EachFingerHasItsOwnObject) {
    Show(R"(
    Stick: {RectTransform: {anchor: Left, size: 100}, Image: {}},
    Fire: {RectTransform: {anchor: Right, size: 100}, Image: {}})");
    auto& stick = Record<DragRecorder>("Stick");
    auto& fire = Record<DragRecorder>("Fire");
    Touch thumb(*this, 1);
    finger.Press("Stick");
    finger.MoveBy({1, 0});
    thumb.Tap("Fire");
    // From 51 this ends at 1231, over Fire. The drag and the release still go to Stick, where the
    // press began, and Stick gets no click.
    finger.MoveBy({1180, 0});
    finger.Release();
    EXPECT_EQ(stick.Take(), "down0 drag0 drag0 up0 ");
    EXPECT_EQ(fire.Take(), "down1 up1 click1 ");
}

TEST_F(PointerTest, ScrollingTakesTheFingerFromAButton) {
    Show(R"(
    List: {base: ui/kit/list, RectTransform: {size: 300}, children: {View/Content/Row: {base: ui/kit/card, RectTransform: {size: [0, 200]}, repeat: 5}}})");
    PressRecorder& row = Record("Row1");
    // A finger's small tremble of 5 is still a tap. At 40 the list scrolls, and the row is told
    // that its press is over.
    finger.Drag("Row1", {0, 5});
    EXPECT_EQ(row.Take(), "down0 up0 click0 ");
    finger.Drag("Row1", {0, 40});
    EXPECT_EQ(row.Take(), "down0 cancel0 ");
    // The list's window ends at 210, while its five rows of 200 run on far below that.
    EXPECT_EQ(HitAt({640, 150}), "") << "what is clipped takes no touches";
}

TEST_F(PointerTest, GroupsMuteOrLetThrough) {
    Show(R"(
    Behind: {RectTransform: Fill, Image: {}},
    Popup: {RectTransform: Fill, CanvasGroup: {alpha: 0}, children: {Sell: {RectTransform: {size: 100}, Image: {}}}})");
    PressRecorder& behind = Record("Behind");
    PressRecorder& sell = Record("Sell");
    CanvasGroup& group = The<CanvasGroup>("Popup");

    finger.Press("Sell");
    // Muting in the middle of a press cancels it at once, so the release that follows is not a
    // click.
    group.SetInteractable(false);
    finger.Release();
    // Sell is muted but still blocks, so the tap goes to nobody. The group's alpha of 0 makes no
    // difference to touches.
    finger.TapAt(middle);
    EXPECT_EQ(sell.Take(), "down0 cancel0 ");
    EXPECT_EQ(behind.Take(), "");
    EXPECT_FALSE(CanTouch("Sell"));

    // Now the whole group is passed over by the hit test, and Behind is reached.
    group.SetBlocksRaycasts(false);
    finger.TapAt(middle);
    EXPECT_EQ(behind.Take(), "down0 up0 click0 ");
}

TEST_F(PointerTest, AControlCanBeLiftedOverABlocker) {
    Show(R"(
    Blocker: {base: ui/kit/screen, with: {order: 999}, Image: {}},
    Target: {RectTransform: {size: 100}, Image: {}})");
    EXPECT_EQ(HitAt(middle), "Blocker");
    // Tap refuses to press a widget that something else covers, so a test cannot go through a
    // blocker unnoticed.
    EXPECT_THROW(finger.Tap("Target"), std::runtime_error);

    SceneObject& target = FindWidget("Target").GetSceneObject();
    Canvas& lift = target.AddComponent<Canvas>();
    // A nested canvas needs this for its own order to count. 1000 is one above the blocker's 999.
    lift.SetOverrideSorting(true);
    lift.SetSortingOrder(1000);
    EXPECT_EQ(HitAt(middle), "Blocker") << "without a raycaster it is only shown";
    target.AddComponent<Raycaster>();
    EXPECT_EQ(HitAt(middle), "Target");
    // Lifting changes the order but neither place nor size.
    EXPECT_THAT("Target", Covers(590, 310, 100, 100));

    lift.DestroyComponent();
    // Without its canvas, Target is back in the order of the screen it belongs to, under the
    // blocker, though its raycaster is still there.
    EXPECT_EQ(HitAt(middle), "Blocker");
    The<Canvas>("Blocker").SetEnabled(false);
    EXPECT_EQ(HitAt(middle), "Target");
}

// A key stands in for a finger: on an on-screen control through its action, and on a button through a shortcut.
// Where no finger could press them, neither does a key.
TEST_F(PointerTest, AKeyReachesOnlyWhatAFingerCould) {
    SceneObject& screen = Show(R"(
    Screen: {RectTransform: Fill, CanvasGroup: {}, children: {
      Pad: {RectTransform: {anchor: Left, size: 100}, Image: {}, PadControl: screen/attack},
      Ok: {RectTransform: {anchor: Right, size: 100}, Image: {}, KeyShortcut: input/back}}},
    Shade: {base: ui/kit/screen, with: {order: 999}, active: false, Image: {}})");
    const InputAction& attack = Get<InputAction>("input/attack");
    PressRecorder& ok = Record("Ok");
    CanvasGroup& group = The<CanvasGroup>("Screen");
    // Shade starts inactive and is a canvas of the whole screen, so switching it on covers both
    // Pad and Ok.
    SceneObject& shade = screen.GetTransform().Find("Shade")->GetSceneObject();
    struct Case {
        const char* what;
        std::function<void(bool)> cover;
    };
    for (const Case& each : {Case{"nothing", [](bool) {}}, Case{"a shade", [&](bool on) { shade.SetActive(on); }},
                             Case{"a deaf group", [&](bool on) { group.SetHearsKeys(!on); }},
                             Case{"a muted group", [&](bool on) { group.SetInteractable(!on); }}}) {
        const bool covered = std::string_view(each.what) != "nothing";
        // The cover is in place a frame before the keys go down, so this tests a press that should
        // not begin.
        each.cover(true);
        Step();
        for (const char* key : {"J", "Escape"}) Input::SetKey(key, true);
        Step(2);
        EXPECT_EQ(attack.IsPressed(), !covered) << each.what;
        // A shortcut makes a whole tap under the pointer number -2, which keeps it apart from the
        // fingers 0 and 1.
        EXPECT_EQ(ok.Take(), covered ? "" : "down-2 up-2 click-2 ") << each.what;

        // Uncovered with the keys still down. The action stays as it was: pressed in the open
        // case, and not pressed in the others.
        each.cover(false);
        Step();
        EXPECT_EQ(attack.IsPressed(), !covered) << "a key held from under a cover waits to be pressed again";
        for (const char* key : {"J", "Escape"}) Input::SetKey(key, false);
        Step(2);
        EXPECT_EQ(ok.Take(), "") << "a shortcut taps only as its key goes down";
    }

    // The other order: the key is down before the cover comes. The press ends then, and taking the
    // cover away does not bring it back until the key has gone up and down again.
    Input::SetKey("J", true);
    Step();
    shade.SetActive(true);
    Step();
    EXPECT_FALSE(attack.IsPressed()) << "a cover lets go of the key that held it";
    shade.SetActive(false);
    Step();
    EXPECT_FALSE(attack.IsPressed());
    Input::SetKey("J", false);
    Step();
    Input::SetKey("J", true);
    Step();
    EXPECT_TRUE(attack.IsPressed());
}

TEST_F(PointerTest, AButtonKeepsItsAuthoredCallsAndMayDestroyItself) {
    Show(R"(
    Lamp: {RectTransform: {}, Label: {}},
    Ok: {RectTransform: {size: 100}, Button: {onClick: {on: "../Lamp:Label", call: SetText, arg: lit}}})");
    Button& button = The<Button>("Ok");
    button.SetInteractable(false);
    // A button that is not interactable takes the tap without running its calls, so the lamp stays
    // empty.
    finger.Tap("Ok");
    EXPECT_EQ(TextOf("Lamp"), "");

    button.SetInteractable(true);
    button.OnClick().Add(&button, [] { FAIL(); });
    // Clear drops the listeners added by code, so the failing one does not run, but the call
    // written in the YAML stays and lights the lamp.
    button.OnClick().Clear();
    button.OnClick().Add(&button, [&] { button.GetSceneObject().Destroy(); });
    Touch second(*this, 1);
    // This finger holds the button while the other one's click destroys it. Its release must then
    // cope with an object that is gone.
    second.Press("Ok");
    finger.Tap("Ok");
    second.Release();
    EXPECT_EQ(TextOf("Lamp"), "lit");
    EXPECT_FALSE(CanTouch("Ok"));
}

TEST_F(PointerTest, ATriggerPassesOnDownAndUp) {
    // The path before the colon is the trigger's own object and the name after it the component to
    // call. The text is read while the finger is down and again after it lifts, so the two calls
    // cannot be confused.
    Show(R"(Pad: {RectTransform: {size: 100}, Label: {},
      PointerTrigger: {onDown: {on: ".:Label", call: SetText, arg: down}, onUp: {on: ".:Label", call: SetText, arg: up}}})");
    finger.Press("Pad");
    EXPECT_EQ(TextOf("Pad"), "down");
    finger.Release();
    EXPECT_EQ(TextOf("Pad"), "up");
}

TEST_F(PointerTest, ACamerasCanvasLiesUnderOverlaysAndGoesOffWithIt) {
    Show("Overlay: {RectTransform: {size: 100}, Image: {}}", R"(
lower: {base: ui/kit/screen, Canvas: {mode: Camera, sortingOrder: 5}, Image: {}}
camera: {Camera: {}})");
    Camera& camera = Spawn<Camera>("camera");
    // A canvas in this mode depends on its camera, so it gets one before the hit tests.
    Spawn<Canvas>("lower").SetWorldCamera(&camera);
    // The camera's canvas has an order of 5 and fills the screen, yet the overlay wins where both
    // lie. At 10, 10 there is no overlay and lower is hit.
    EXPECT_EQ(HitAt(middle), "Overlay");
    EXPECT_EQ(HitAt({10, 10}), "lower");
    camera.SetEnabled(false);
    // What a disabled camera no longer shows must not take touches either.
    EXPECT_EQ(HitAt({10, 10}), "");
}

} // namespace
} // namespace Testing

/*
 * Builds buttons from short scene texts, works them with a simulated finger and reads their clicks
 * as "plain" in the journal. Most tests go through ShowButton and PressFor; the others move the
 * finger themselves to look at a button in mid-press. Besides clicks, the tests check what a
 * button shows: its scale, its colours, its material and the parts that are switched on.
 */
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "framework/Core/Ticker.h"
#include "framework/UI/Buttons/CostButtons.h"
#include "framework/UI/Buttons/RadioButtons.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "framework/UI/Buttons/Toggle.h"
#include "tests/engine/Canvas/CanvasTest.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

class ButtonTest : public Testing::CanvasTest {
protected:
    /// Makes the button "It", whose clicks are noted as "plain".
    void ShowButton(const std::string& base, const std::string& more = "layer: Default") {
        // The extra entries come last in the same YAML map, so they can add components or change
        // those of the base.
        Show("It: {base: " + base + ", with: {onClick: ResponseProbe.Plain}, ResponseProbe: {}, " + more + "}");
    }

    // The slide comes after the wait and just before the release, so the button is held in place
    // for the whole time. The result also includes clicks left in the journal from earlier.
    std::string PressFor(double seconds, Vec2 slide = {}) {
        finger.Press("It");
        StepSeconds(seconds);
        finger.MoveBy(slide);
        finger.Release();
        return TakeJournal();
    }

    static float Scale() { return Testing::FindWidget("It").LocalScale().x; }
};

TEST_F(ButtonTest, ARippleButtonClicksOnceUnlessALongPressEndsBesideIt) {
    ShowButton("ui/kit/button");
    // With game time stopped, both the press animation and the long press must run on real time.
    Time::SetScale(0);
    EXPECT_EQ(PressFor(0.1), "plain");
    EXPECT_EQ(PressFor(2), "plain");
    // Sliding off cancels a click only after a long press: 0.3 seconds still click, 2 seconds do
    // not.
    EXPECT_EQ(PressFor(0.3, {300, 0}), "plain");
    EXPECT_EQ(PressFor(2, {300, 0}), "");

    finger.Press("It");
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    finger.Release();
    EXPECT_EQ(Scale(), 1);
}

TEST_F(ButtonTest, ARippleRectRegainsItsSizeWhenItIsHiddenInMidPress) {
    ShowButton("ui/kit/control", "scale: 2, RippleRect: {}, PointerTrigger: {onDown: RippleRect.OnPointerDown}");
    Get<Ticker>("shared/ticker").Validate();
    finger.Press("It");
    StepSeconds(0.2);
    // The shrinking is relative to the widget's own scale: 2 * 0.9 = 1.8.
    EXPECT_FLOAT_EQ(Scale(), 1.8f);
    // No release follows, so disabling alone must restore the scale, and to 2 rather than 1.
    The<RippleRect>("It").SetEnabled(false);
    EXPECT_EQ(Scale(), 2);
}

TEST_F(ButtonTest, ASwipeThatAListTakesClicksNothing) {
    for (const std::string base : {"ui/kit/button", "ui/buttons/two_layer"}) {
        Show(
            "List: {base: ui/kit/list, RectTransform: {size: 300}, ResponseProbe: {}, children: {View/Content/It: "
            "{base: " +
            base + ", with: {onClick: ResponseProbe.Plain}}}}");
        // The list takes over the drag that starts on its button, so the release is no click. A
        // still tap afterwards must work again.
        EXPECT_EQ(PressFor(0, {0, 25}), "") << base;
        StepSeconds(1);
        EXPECT_EQ(PressFor(0), "plain") << base;
    }
}

TEST_F(ButtonTest, AHoldButtonClicksInEveryFrameOfThePress) {
    for (const auto& [base, hold] : {std::pair("ui/kit/button", "RippleButton: {isHold: true}"),
                                     std::pair("ui/buttons/two_layer", "TwoLayerButton: {hold: true}")}) {
        ShowButton(base, hold);
        finger.Press("It");
        // Drops whatever the press itself noted, so that exactly one click per frame is counted
        // below.
        TakeJournal();
        Step(3);
        EXPECT_EQ(TakeJournal(), "plain plain plain") << base;
        finger.Release();
        EXPECT_EQ(TakeJournal(), "") << base;
    }
}

TEST_F(ButtonTest, OnlyQuickTapsAddUp) {
    ShowButton("ui/kit/button", "RippleButton: remove, TapTapButton: {tapCount: 3, onTap: ResponseProbe.Plain}");
    EXPECT_EQ(PressFor(0.1) + PressFor(0.1), "");
    // The press of 0.6 seconds is too slow to be the third tap and becomes the first of a new run.
    // The quick one after it is the second, and the next completes the three.
    EXPECT_EQ(PressFor(0.6) + PressFor(0.1), "");
    EXPECT_EQ(PressFor(0.1), "plain");
    // The count starts over after a completed run.
    EXPECT_EQ(PressFor(0.1), "");
}

TEST_F(ButtonTest, APriceThatCannotBePaidIsGreyAndDeadUntilItCan) {
    ShowButton("ui/buttons/cost");
    Label& price = The<Label>("It/Label");
    // A colour unlike any default, half transparent, shows that the label gets its own colour back
    // and not a fixed one.
    price.SetColor({1, 0, 0, 0.5f});
    The<CostButton>("It").Setup("120", true);
    EXPECT_EQ(price.Text(), "120");
    EXPECT_EQ(price.GetColor(), Color(0.3f, 0.3f, 0.3f, 1));
    EXPECT_NE(The<Image>("It/Icon").GetMaterial(), nullptr);
    EXPECT_EQ(PressFor(0.1), "");

    The<CostButton>("It").Setup("120", false);
    EXPECT_EQ(price.GetColor(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(The<Image>("It/Icon").GetMaterial(), nullptr);
    EXPECT_EQ(PressFor(0.1), "plain");

    ShowButton("ui/buttons/red_cost");
    // The flag means the reverse of CostButton's: here false makes the button dead and true lets
    // it click.
    The<RedCostButton>("It").Setup("5", false);
    EXPECT_NE(The<Label>("It/Label").GetColor(), Color::White());
    EXPECT_EQ(PressFor(0.1), "");
    The<RedCostButton>("It").Setup("5", true);
    EXPECT_EQ(PressFor(0.1), "plain");
}

TEST_F(ButtonTest, AToggleSlidesItsThumb) {
    ShowButton("ui/buttons/toggle");
    The<Toggle>("It").SetState(true, true);
    EXPECT_EQ(Testing::TextOf("It/On"), "ON");
    // The text changes at once, while the thumb is still on the off side and needs time to cross.
    EXPECT_LT(Testing::FindWidget("Thumb").AnchoredPosition().x, 0);
    StepSeconds(0.2);
    EXPECT_GT(Testing::FindWidget("Thumb").AnchoredPosition().x, 0);
}

TEST_F(ButtonTest, ARadioGroupTellsOnlyOfChanges) {
    // The repeat makes Choice1 and Choice2, the names that the group's elements refer to.
    Show(
        R"(Group: {base: ui/kit/tabs, RectTransform: {size: [400, 64]}, RadioButtonGroup: {elements: [./Choice1, ./Choice2]},
                    children: {Choice: {base: ui/buttons/radio, repeat: 2}}})");
    RadioButtonGroup& group = The<RadioButtonGroup>("Group");
    group.OnValueChanged.Add(nullptr, [](int index) { Journal(std::to_string(index)); });
    const auto lit = [&](const char* path) { return group.GetTransform().Find(path)->GetSceneObject().ActiveSelf(); };
    group.SetValue(0);
    EXPECT_TRUE(lit("Choice1/Selected"));
    finger.Tap("Choice2");
    finger.Tap("Choice2");
    // Only the first tap on Choice2 is told, as index 1 counted from zero. Neither SetValue(0) nor
    // the repeated tap leaves a note.
    EXPECT_EQ(TakeJournal(), "1");
    EXPECT_FALSE(lit("Choice1/Selected"));
    EXPECT_TRUE(lit("Choice2/Selected"));
}

} // namespace
} // namespace Velmora

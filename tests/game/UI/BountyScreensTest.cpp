/*
 * Checks the two bounty widgets against one small bounty defined inline: the home button, which
 * turns from idle to hunting when the day's window opens on the trusted clock, and the countdown
 * bar, which empties on game time and so stops in a pause. The clock is set before the bounty is
 * loaded, so that loading finds the window still closed.
 */
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Core/Time.h"
#include "engine/Render/Sprite.h"
#include "framework/Times/TimeUtils.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/UI/Bounty/BountyTracking.h"
#include "tests/engine/Canvas/CanvasTest.h"

namespace Quorvane2 {
namespace {

using BountyScreensTest = Testing::CanvasTest;

// The window opens at 10:00 and lasts 30 minutes, while a hunt itself lasts 60 seconds. The pool
// holds a single target, so the icon that the button shows is certain.
constexpr const char* OpenBounty = R"(
bounty:
  base: quests/bounty
  id: test_bounty
  lastDay: {type: IntegerVariable, isSavable: true, id: day}
  conditions: []
  bountyTime: 60
  _bountyTimeSettings: [{timeInDayFormat: [10, 0, 0], durationFormat: [0, 30, 0]}]
  bountyTargetsPool: [{aiConfig: enemies/brute/config, bountyIcon: icons/check}]
)";

/// Half a second before the day's window opens.
void JustBeforeTheWindow() {
    TimeUtils::OnBeginSync();
    // The sandbox starts at noon, so two hours and half a second earlier is 09:59:59.5.
    TimeUtils::OnSynced(TimeUtils::SecondsToDateTime(Testing::Sandbox::StartUtc - 2 * 3600 - 0.5));
}

bool IsShown(SceneObject& button, std::string_view face) {
    return button.GetTransform().Find(face)->GetSceneObject().ActiveSelf();
}

TEST_F(BountyScreensTest, TheHomeButtonTurnsToTheHuntWithinASecondOfTheWindowOpening) {
    Show("Bounty: {base: ui/bounty/button, BountyButton: {bountyManager: bounty}}", OpenBounty);
    JustBeforeTheWindow();
    Get<BountyManager>("bounty").LoadBounty();
    SceneObject& button = Testing::FindWidget("Bounty").GetSceneObject();
    EXPECT_TRUE(IsShown(button, "Idle"));
    EXPECT_FALSE(IsShown(button, "Hunting"));

    // The window opens after 0.5 seconds, and 1.1 leaves room for a button that looks once a
    // second.
    StepSeconds(1.1);
    EXPECT_FALSE(IsShown(button, "Idle"));
    ASSERT_TRUE(IsShown(button, "Hunting"));
    const Image& target = The<Image>("Bounty/Hunting/Icon");
    ASSERT_TRUE(target.GetSprite());
    EXPECT_EQ(target.GetSprite()->ContentName(), "icons/check");
}

TEST_F(BountyScreensTest, TheCountdownEmptiesOnGameTimeAndHidesWhenItRunsOut) {
    Show("Countdown: {base: ui/bounty/countdown, BountyCountDownBar: {bountyManager: bounty}}", OpenBounty);
    auto& countdown = The<BountyCountDownBar>("Countdown");
    const auto fill = [] { return The<Image>("Countdown/Bar/Fill").FillAmount(); };
    countdown.Show();
    StepSeconds(15);
    // 15 of the 60 seconds are gone, which leaves 45 / 60 = 0.75 of the bar.
    EXPECT_NEAR(fill(), 0.75f, 0.01f);

    Time::SetScale(0);
    StepSeconds(5);
    EXPECT_NEAR(fill(), 0.75f, 0.01f) << "a pause stops the bar";
    Time::SetScale(1);
    // 15 + 46 = 61 seconds of game time, just past the 60. The five paused seconds do not count.
    StepSeconds(46);
    EXPECT_FALSE(countdown.GetTransform().Find("Bar")->GetSceneObject().ActiveSelf());
}

} // namespace
} // namespace Quorvane2

/*
 * Plays the daily calendar and the daily quests through the home screen over several days. A day
 * is changed by quitting, moving the trusted clock and booting again, so each such change also
 * tests what the save kept. Rewards are compared with the amount held before, and a kill is
 * reported by raising its event, without a fight.
 */
#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"
#include "game/Data/DailyReward.h"
#include "game/Events/ActorEvent.h"
#include "game/UI/Quests/DailyRewardPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/Touch.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using Testing::TextOf;

/// The screens of the day, clicked through on the home screen, over several days of the trusted clock.
class DailyScreensTest : public Testing::GameTest {
protected:
    DailyScreensTest() { BootToHome(); }

    void Press(const std::string& path) {
        finger.Tap(path);
        StepSeconds(0.6);
    }

    /// Quits, and plays again on that day.
    void PlayOnDay(int day) {
        // The clock is moved between the restart and the boot, because the day is counted at
        // start-up.
        Restart();
        Testing::GoToDay(day);
        BootToHome();
    }

    // The event carries no actor: only the fact that an enemy died matters to the calendar.
    void KillSomething() { Get<ActorEvent>("actors/events/enemy_died").Raise({nullptr, PellarinCurrentState::Die}); }

    /// Looks at the screen in three shapes, and checks that the control is within reach in each.
    void ExpectOnEveryScreen(const std::string& path, const std::string& picture) {
        // The 1280 by 720 shape comes last, so the rest of the test goes on at that size.
        for (const Vec2Int& size : {Vec2Int{1024, 768}, Vec2Int{2340, 1080}, Vec2Int{1280, 720}}) {
            Screen::SetSize(size);
            Step(3);
            EXPECT_TRUE(CanTouch(path)) << path << " at a width of " << size.x;
            Testing::SaveScreenshot(Format("{0}_{1}", picture, size.x));
        }
    }

    DailyReward& Calendar() { return Get<DailyReward>("profile/daily_reward"); }

    Testing::Touch finger{*this};
};

TEST_F(DailyScreensTest, ADayCountedAtStartWaitsForItsKillAndTheSaveKeepsWhatWasClaimed) {
    Press("Today/Gifts");
    ExpectOnEveryScreen("Buttons/Claim", "calendar");
    Press("Buttons/Claim");
    EXPECT_EQ(Calendar().DayClaimed(), 1);

    PlayOnDay(1);
    Press("Today/Gifts");
    // States are counted from 0, so index 1 is the second day. It is pending: counted at start-up,
    // but not to be claimed before a kill.
    EXPECT_EQ(Calendar().GetClaimState(1), DailyReward::RewardClaimState::ClaimPending);
    const int souls = PlayerProfile().SoulFragment();
    Press("Buttons/Claim");
    Testing::SaveScreenshot("calendar_due");
    EXPECT_EQ(Calendar().DayClaimed(), 1) << "a due day waits for the day's first kill";
    EXPECT_EQ(PlayerProfile().SoulFragment(), souls);

    KillSomething();
    // The two presses end in one claim, taking the count from 1 to 2 and no further.
    Press("Week/Day2");
    Press("Week/Day2");
    EXPECT_EQ(Calendar().DayClaimed(), 2);

    PlayOnDay(1);
    EXPECT_EQ(Calendar().DayClaimed(), 2) << "the save agrees, and the same day counts once";
    EXPECT_EQ(Calendar().DayCount(), 2);
}

TEST_F(DailyScreensTest, AQuestIsClaimedOnceADayAndTheNextDayOffersItAgain) {
    Press("Today/Quests");
    ExpectOnEveryScreen("Row1/Claim", "quests");
    EXPECT_EQ(TextOf("Row1/Title"), "Roll Call");
    const int souls = PlayerProfile().SoulFragment();
    ASSERT_TRUE(CanTouch("Row1/Claim"));
    Press("Row1/Claim");
    EXPECT_EQ(PlayerProfile().SoulFragment(), souls + 50);
    EXPECT_FALSE(CanTouch("Row1/Claim"));

    // Day 0 again, so this restart changes nothing but the session and the claimed state has to
    // come from the save.
    PlayOnDay(0);
    Press("Today/Quests");
    EXPECT_FALSE(CanTouch("Row1/Claim")) << "the save keeps it claimed";
    PlayOnDay(1);
    Press("Today/Quests");
    Press("Row1/Claim");
    // Two claims of 50 each, one on either day.
    EXPECT_EQ(PlayerProfile().SoulFragment(), souls + 100);
}

TEST_F(DailyScreensTest, ADayOfMoreQuestsThanRowsShowsWhatFitsAndEndsWithTheOneOfCompletingThemAll) {
    // Makes hunter a constant quest and, in the next step, takes it out of the random ones, so
    // that it cannot be drawn a second time on the same day.
    const std::string daily = Testing::Replaced(Testing::Shipped("quests/daily.yaml"), "constantDailyQuests: [patrol]",
                                                "constantDailyQuests: [patrol, hunter]");
    Load(Testing::Replaced(daily, "randomQuests: [hunter, ", "randomQuests: ["), "quests/daily.yaml");
    Testing::GoToDay(1); // the list of the day before was kept
    BootToHome();
    Press("Today/Quests");
    // Eight quests and the one of completing them all need nine rows, and there are eight. The
    // last row is kept for the completing one, so a quest is left out and the shortfall is
    // reported as an error.
    EXPECT_EQ(TextOf("Row8/Title"), "A Day Well Spent");
    EXPECT_THAT(TakeErrors(), testing::Contains("The quests screen has 8 rows for 8 quests and the one of completing "
                                                "them all"));
    Testing::SaveScreenshot("quests_overfull");
}

} // namespace
} // namespace Quorvane2

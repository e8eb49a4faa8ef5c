#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"
#include "game/UI/Results/LosePopup.h"
#include "game/UI/Results/VictoryPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using Testing::TextOf;

class ResultPopupsTest : public Testing::GameTest {
protected:
    ResultPopupsTest() {
        BootToHome();
        StartMission("missions/mission_1/config");
    }

    void Fall() {
        StepSeconds(6); // a revived hero cannot be hurt at first
        Slay(Hero());
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LosePopup>() != nullptr; }));
        StepSeconds(0.5);
    }

    static std::string Offers() {
        std::string offers;
        for (const std::string name : {"GiveUp", "Revive", "Watch"}) {
            if (CanTouch("Buttons/" + name)) offers += name + " ";
        }
        return offers;
    }

    void ExpectInReachOnAnyScreen(const std::string& path, const std::string& picture) {
        for (const Vec2Int& size : {Vec2Int(1024, 768), Vec2Int(2340, 1080), Vec2Int(1280, 720)}) {
            Screen::SetSize(size);
            Step(2);
            Testing::SaveScreenshot(Format("{0}_{1}", picture, size.x));
            EXPECT_TRUE(CanTouch(path)) << size.x;
        }
    }

    Testing::Touch finger{*this};
};

TEST_F(ResultPopupsTest, AFallenHeroIsRevivedByALifeThenByAnAdvertAndThenGoesHome) {
    Fall();
    EXPECT_EQ(TextOf("Lives/Count"), "x1");
    EXPECT_EQ(Offers(), "GiveUp Revive ");
    ExpectInReachOnAnyScreen("Buttons/Revive", "lose");
    finger.Tap("Buttons/Revive");
    StepSeconds(1);
    EXPECT_TRUE(Hero().Alive());

    Fall();
    EXPECT_EQ(TextOf("Lives/Count"), "x0");
    EXPECT_EQ(Offers(), "GiveUp Watch ");
    EXPECT_EQ(TextOf("Watch/Left"), "(2/2)");
    Testing::SaveScreenshot("lose_advert");
    finger.Tap("Buttons/Watch");
    EXPECT_TRUE(StepUntil([&] { return Hero().Alive(); }));
    EXPECT_EQ(CurrentRun().remainingLives, 0);
    EXPECT_EQ(CurrentRun().Value()->remainingAdWatches, 1);

    CurrentRun().remainingAdWatches = 0;
    Fall();
    EXPECT_EQ(Offers(), "GiveUp ");
    finger.Tap("Buttons/GiveUp");
    WaitForRoom("missions/home/config");
    EXPECT_FALSE(Get<MissionConfigData>("missions/mission_1/config").CompletedOne());
}

TEST_F(ResultPopupsTest, EndlessLivesOfferOnlyTheRevival) {
    CurrentRun().infiniteLives = true;
    CurrentRun().remainingLives = 0;
    Fall();
    EXPECT_EQ(Offers(), "Revive ");
    EXPECT_NO_THROW(Testing::FindWidget("Lives/Endless"));
    EXPECT_ANY_THROW(Testing::FindWidget("Lives/Count"));
    Testing::SaveScreenshot("lose_endless");
    finger.Tap("Buttons/Revive");
    EXPECT_EQ(CurrentRun().remainingLives, 0);
}

TEST_F(ResultPopupsTest, VictoryRevealsTheWayOutAndClosingItEndsTheRoom) {
    struct Counter : Object, IEventListener<> {
        void OnEventRaised(IEvent<>&) override { ++count; }
        int count = 0;
    };
    const Ref<Counter> counter = New<Counter>();
    Get<Event>("ui/results/show_end_button").AddListener(counter);

    FinishTasks();
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<VictoryPopup>() != nullptr; }));
    StepSeconds(1.1);
    Testing::SaveScreenshot("victory_fanfare");
    EXPECT_EQ(counter->count, 0);
    StepSeconds(2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(CurrentRoom().IsClear());

    ExpectInReachOnAnyScreen("Safe/Leave", "victory");
    finger.Tap("Safe/Leave");
    WaitForRoom("missions/home/config");
}

} // namespace
} // namespace Quorvane2

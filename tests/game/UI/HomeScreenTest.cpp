/*
 * Clicks through the home screen and the mission map: which missions, threats and difficulties are
 * open, what the mission panel tells, the wallet, help and level-up displays, the hero banner, and
 * whether everything stays in reach on other screen shapes. Tests prepare progress by completing
 * missions directly on their configs, then open the map, which shows that progress. Hidden widgets
 * make FindWidget throw, so the tests use the throw itself as proof that something is not shown.
 * Threats are numbered from 1 in widget names but from 0 in the data.
 */
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"
#include "framework/Core/Identity.h"
#include "framework/Events/PopupEvents.h"
#include "framework/Events/RequestEvents.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/UI/Home/BaseCharacterUI.h"
#include "game/UI/Home/LevelUpUIPopup.h"
#include "game/UI/Home/MissionSelectPopup.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace Quorvane2 {
namespace {

using Testing::CanTouch;
using Testing::FindWidget;
using Testing::TextOf;

class HomeScreenTest : public Testing::GameTest {
protected:
    MissionConfigData& Glade() { return Get<MissionConfigData>("missions/mission_1/config"); }
    MissionSelectData& Selection() { return *Get<MissionConfigManager>("profile/missions").Value(); }

    /// Overrides the first mission's settings.
    void ChangeGlade(const std::string& fields) {
        // Replaces the mission's whole file, so the fields given here join a fresh config. Call it
        // before BootToHome, which lets the screens start with the new settings.
        Load(
            "config: {base: missions/kit/config, id: mission_1, missionIndex: 1, missionName: MISSION_1, "
            "missionScene: template, " +
                fields + "}",
            "missions/mission_1.yaml");
    }

    void OpenMap() {
        finger.Tap("Play/Adventure");
        Step(2);
    }

    /// One letter for each threat: open, locked or hidden.
    static std::string Threats() {
        std::string states;
        for (int threat = 1; threat <= MissionConfigData::ThreatPerDiff; ++threat) {
            // Goes through Find on the parent, since FindWidget would throw for a hidden button
            // and hidden ones have to be told apart here.
            const Transform& button = *FindWidget("Info/Threats").Find(Format("Threat{0}", threat));
            const bool locked = button.Find("Lock")->GetSceneObject().ActiveSelf();
            // Hidden is tested before locked, so a hidden threat gives '-' whatever its lock says.
            // A mission won once on its first threat reads "ooLLLLL".
            states += !button.GetSceneObject().ActiveSelf() ? '-' : locked ? 'L' : 'o';
        }
        return states;
    }

    Testing::Touch finger{*this};
};

TEST_F(HomeScreenTest, TheMapStartsTheLastUnlockedMissionAtTheChosenThreat) {
    BootToHome();
    Glade().CompleteMission(0, 0, true);
    OpenMap();
    finger.Tap("Island/Mission1");
    EXPECT_EQ(Get<Identity>("ui/home/opened_map").Value().Get(), &Only<MissionSelectPopup>());
    EXPECT_EQ(TextOf("Info/Banner"), "Sunny Glade");
    EXPECT_EQ(Threats(), "ooLLLLL");
    EXPECT_EQ(TextOf("Recommended/Value"), "lv.1-3");
    // The first threat was won above, so there is no first-clear reward left for it and its
    // heading is hidden.
    EXPECT_FALSE(CurrentRun().firstClearReward);
    EXPECT_ANY_THROW(FindWidget("FirstClear/Heading"));
    // Kept while the hero's level meets the recommendation. Choosing the harder threat must change
    // the colour.
    const Color enough = FindWidget("HeroLevel/Value").GetComponent<Label>()->GetColor();

    finger.Tap("Threats/Threat2");
    // The third threat is locked, so it is tapped by position, and the choice has to stay on the
    // second.
    finger.TapAt(FindWidget("Threats/Threat3").ScreenRect().Center());
    EXPECT_EQ(TextOf("Threat/Value"), "Hard");
    EXPECT_EQ(TextOf("Recommended/Value"), "lv.4-9");
    EXPECT_EQ(TextOf("Armor/Range"), "lv.6-11");
    EXPECT_EQ(TextOf("FirstClear/Reward1"), "80");
    EXPECT_NE(FindWidget("HeroLevel/Value").GetComponent<Label>()->GetColor(), enough);
    // Threat2 on the screen is index 1 in the data.
    EXPECT_EQ(Glade().SavedSelectedThreat(), 1);
    Testing::SaveScreenshot("map_threat");

    // Cleared so that the value found after the start can only have been written by starting the
    // mission.
    CurrentRun().startHeroPower = 0;
    finger.Tap("Info/Start");
    WaitForRoom("missions/mission_1/config");
    EXPECT_EQ(CurrentRun().selectedThreat, 1);
    EXPECT_EQ(CurrentRun().startHeroPower, PlayerProfile().GetHeroPower());
    EXPECT_EQ(CurrentRun().firstClearReward.Get(), &Get<RewardData>("profile/missions/first_clear"));
}

TEST_F(HomeScreenTest, TheGauntletsBeginAtTheSecondThreatAndRecommendItsLevels) {
    BootToHome();
    const MissionConfigData& second = Get<MissionConfigData>("missions/trials/second");
    for (const auto& mission : Get<MissionConfigManager>("profile/missions").Missions()) {
        // Each of the others is won at the first threat it offers, which for the gauntlets is the
        // second one.
        if (mission.Get() != &second) mission->CompleteMission(mission->GetFirstPlayableThreat(), 0, true);
    }
    OpenMap();
    // All but the second have been won once, which opens the first's next threat.
    for (const auto& [pin, threats] : {std::pair("Island/Trial1", "-ooLLLL"), {"Island/Trial2", "-oLLLLL"}}) {
        finger.Tap(pin);
        EXPECT_EQ(Threats(), threats) << pin;
        EXPECT_EQ(TextOf("Recommended/Value"), "lv.4-9") << pin;
    }
}

TEST_F(HomeScreenTest, ALockedMissionLeadsBackToTheOneThatOpensIt) {
    BootToHome();
    // A reference into the mission's own state, so the next line undoes the win on the opening
    // mission that the home screen starts with. That locks the mission after it.
    std::vector<bool>& won = Get<MissionConfigData>("missions/opening/config").Value()->completedStates;
    won.assign(won.size(), false);
    OpenMap();
    EXPECT_EQ(Selection().selectedMissionIndex, 0);

    finger.Tap("Island/Mission1");
    EXPECT_FALSE(CanTouch("Info/Start"));
    EXPECT_EQ(Selection().selectedMissionIndex, 1);
    EXPECT_THAT(TextOf("Locked/Return"), testing::StartsWith("Back to The "));
    Testing::SaveScreenshot("map_locked");

    finger.Tap("Locked/Return");
    // No mission has index 99, so the request must leave the selection where the return button put
    // it.
    Get<IntegerEvent>("ui/home/map/select_mission").Raise(99);
    Step();
    EXPECT_TRUE(CanTouch("Info/Start"));
    EXPECT_EQ(Selection().selectedMissionIndex, 0);

    finger.Tap("Safe/Back");
    EXPECT_TRUE(CanTouch("Play/Adventure"));
}

TEST_F(HomeScreenTest, ADifficultyOpensOnceEveryMissionIsWonOnTheOneBelowAndIsRemembered) {
    BootToHome();
    OpenMap();
    finger.Tap("Difficulty/Current");
    // The higher difficulty is still locked and is tapped by position. The run has to stay at
    // difficulty 0.
    finger.TapAt(FindWidget("List/Choice2").ScreenRect().Center());
    EXPECT_EQ(CurrentRun().selectedDifficulty, 0);
    finger.Tap("Choices/Outside");

    for (const auto& mission : Get<MissionConfigManager>("profile/missions").Missions()) {
        mission->CompleteMission(mission->GetFirstPlayableThreat(), 0, true);
    }
    finger.Tap("Difficulty/Current");
    Testing::SaveScreenshot("map_difficulty");
    finger.Tap("List/Choice2");
    EXPECT_FALSE(CanTouch("List/Choice1"));
    EXPECT_EQ(TextOf("Recommended/Value"), "lv.39-40");
    // Wins on the lower difficulty do not carry over: here only the first threat is open.
    EXPECT_EQ(Threats(), "oLLLLLL");

    Restart();
    Boot();
    OpenMap();
    EXPECT_EQ(TextOf("Difficulty/Current"), "Hard");
    EXPECT_EQ(CurrentRun().selectedDifficulty, 1);
}

TEST_F(HomeScreenTest, AnOpenOrHiddenThreatOpensThoseBelowItDownToASealedOne) {
    // Each number tells what opens the threat at that place: an index from 0 means winning that
    // threat, -1 open from the start, -2 sealed and -3 hidden. In the second case index 3 is open
    // and would open those below, but the sealed index 2 stops it, so index 1 stays locked. In the
    // third the hidden 5 and 6 open 4 and 3, and the sealed 2 stops them again.
    const std::pair<std::string, std::string> cases[] = {
        {"[-1, 0, 1, -1, 3, 4, 5]", "ooooLLL"},
        {"[-1, 0, -2, -1, 3, -2, -2]", "oLLoLLL"},
        {"[-1, 0, -2, 2, 3, -3, -3]", "oLLoo--"},
    };
    for (const auto& [requirements, expected] : cases) {
        ChangeGlade("unlockRequirementMap: " + requirements);
        BootToHome();
        OpenMap();
        finger.Tap("Island/Mission1");
        EXPECT_EQ(Threats(), expected) << requirements;
    }
}

TEST_F(HomeScreenTest, ThePanelTellsOfBuffsThatHaveADescriptionAndOfARunningBounty) {
    ChangeGlade(
        "missionBuffs: [{type: MissionDropClassConstraint, id: fair}, "
        "{type: MissionDropBuff, id: luck, value: 0.25, descFormat: stat_ExpBonus}]");
    BootToHome(); // at noon, within a bounty's hours
    OpenMap();
    finger.Tap("Island/Mission1");
    // The first buff has no description and its row is hidden. The second keeps its own row,
    // Buff2, and shows its 0.25 as 25.
    EXPECT_ANY_THROW(FindWidget("Info/Buff1"));
    EXPECT_THAT(TextOf("Info/Buff2"), testing::HasSubstr("25"));
    EXPECT_NO_THROW(FindWidget("Info/Bounty"));
    Testing::SaveScreenshot("map_buffs");

    // One frame of two hours leaves the bounty's window behind. The mission is then tapped again
    // so that the panel is filled anew.
    Step(1, 2 * 60 * 60);
    Step();
    finger.Tap("Island/Mission1");
    EXPECT_ANY_THROW(FindWidget("Info/Bounty"));
}

TEST_F(HomeScreenTest, TheBarsFollowTheProfileAndHelpStaysUntilTheNextPress) {
    BootToHome();
    PlayerProfile().AddCurrency(CurrencyType::SoulFragment, 1234, "test", false);
    Step(2);
    EXPECT_EQ(TextOf("Wallet/Souls"), std::to_string(PlayerProfile().SoulFragment()));
    EXPECT_EQ(TextOf("Hero/Power"), std::to_string(PlayerProfile().GetHeroPower()));

    finger.Tap("Safe/Hero");
    Step(5);
    EXPECT_NO_THROW(FindWidget("Hero/Help"));
    Testing::SaveScreenshot("home_help");
    // The middle of a 1280 by 720 screen, away from the hero button, as a press anywhere has to
    // put the help away.
    finger.TapAt({640, 360});
    EXPECT_ANY_THROW(FindWidget("Hero/Help"));
}

TEST_F(HomeScreenTest, ALevelIsCheeredAndAPausedScreenPutsTheHeroAway) {
    BootToHome();
    // Adds exactly what is missing to the next level, so one level is gained and cheered once.
    PlayerProfile().IncreaseEXP(PlayerProfile().EXPToNextLevel());
    StepSeconds(0.5);
    EXPECT_TRUE(FindObjectOfType<LevelUpUIPopup>());
    Testing::SaveScreenshot("home_level_up");
    // With the half second above, 2.5 seconds after the level the cheer has gone by itself,
    // without a tap.
    StepSeconds(2);
    EXPECT_FALSE(FindObjectOfType<LevelUpUIPopup>());

    // Taken before the popup opens, so that the same object can be looked at while it is inactive.
    const SceneObject& hero = Only<BaseCharacterUI>().GetSceneObject();
    // PauseCurrent is what makes the screen beneath step back, and its hero with it. Confirming
    // the popup brings both back.
    Get<ShowPopupEvent>("events/show_popup")
        .Raise({ClassName::Of<NotificationPopup>(), false, ShowAction::PauseCurrent});
    StepSeconds(0.5);
    EXPECT_FALSE(hero.ActiveSelf());
    finger.Tap("Buttons/Confirm");
    StepSeconds(0.5);
    EXPECT_TRUE(hero.ActiveInHierarchy());
}

TEST_F(HomeScreenTest, TheBannerTurnsToTheNextHeroAndOpensTheChoiceAtTheOneShown) {
    BootToHome();
    // The name on the one page that lies inside the banner's window; the others are hidden or outside it.
    const auto shownName = [] {
        const Rect window = FindWidget("Featured/Window").ScreenRect();
        std::string shown;
        for (int page = 1; page <= 3; ++page) {
            const std::string path = Format("Featured/Window/Page{0}", page);
            try {
                // Names are appended, so two pages inside the window at once would give a joined
                // name and fail the comparison.
                if (window.Contains(FindWidget(path).ScreenRect().Center())) shown += TextOf(path + "/Name");
            } catch (const std::runtime_error&) { // NOLINT(bugprone-empty-catch): a page not shown has no name
            }
        }
        return shown;
    };
    EXPECT_EQ(shownName(), "The Huntress");
    StepSeconds(3.5);
    EXPECT_EQ(shownName(), "The Huntress");
    // 3.5 seconds in, the first page is still there. At 4.7 the banner has turned and the second
    // page is at rest.
    StepSeconds(1.2);
    EXPECT_EQ(shownName(), "The Flayer");
    Testing::SaveScreenshot("home_banner");

    finger.Tap("Safe/Featured");
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("About/Name"), "The Flayer");
    // Opening the choice at a hero does not choose that hero: the profile keeps its class.
    EXPECT_EQ(PlayerProfile().CurrentCharacterClass()->GetCharacterClass(), CharacterClass::VezaRozudora);
}

TEST_F(HomeScreenTest, NoPlaceOnTheMapOpensUnderTheMissionPanel) {
    BootToHome();
    OpenMap();
    const float panelLeft = FindWidget("Safe/Info").ScreenRect().Min().x;
    const Rect view = FindWidget("Map/View").ScreenRect();
    // With the view ending at the panel's left edge, no place inside the view can lie under the
    // panel.
    EXPECT_LE(view.Max().x, panelLeft) << "what lies further east is scrolled to, never drawn under the panel";
    for (const MissionSelectButton* place : FindObjectsOfType<MissionSelectButton>()) {
        const RectTransform& pin = RectTransform::Of(*place);
        if (pin.ScreenRect().Min().x > view.Max().x) continue; // out of view until the map is scrolled
        const auto* name = dynamic_cast<const RectTransform*>(pin.Find("Name"));
        ASSERT_TRUE(name);
        const std::string& which = place->GetSceneObject().Name();
        // A pin and its name are checked apart, because the name can be wider than the pin and
        // reach under the panel on its own.
        EXPECT_LT(pin.ScreenRect().Max().x, panelLeft) << which;
        EXPECT_LT(name->ScreenRect().Max().x, panelLeft) << which;
        EXPECT_GT(name->ScreenRect().Min().x, view.Min().x) << which;
    }
}

TEST_F(HomeScreenTest, TheMapOpensOnLandAndNeverScrollsSidewaysOutToSea) {
    BootToHome();
    // The map is opened before each win, so every pass sees it with one more mission won, and the
    // final opening after the loop shows it with all of them won.
    for (const auto& mission : Get<MissionConfigManager>("profile/missions").Missions()) {
        OpenMap();
        const Rect view = FindWidget("Map/View").ScreenRect(), land = FindWidget("Island/Land").ScreenRect();
        const int latest = Get<MissionConfigManager>("profile/missions").GetLastMissionUnlocked()->MissionIndex();
        constexpr float Shore = 80; // of sea, at most, beside the land
        // The land may begin at most 80 to the right of the view's left edge, and end at most 80
        // short of its right edge.
        EXPECT_LE(land.Min().x, view.Min().x + Shore) << latest;
        EXPECT_GE(land.Max().x, view.Max().x - Shore) << latest;
        if (mission->MissionIndex() == 0) Testing::SaveScreenshot("map_first");
        finger.Tap("Safe/Back");
        mission->CompleteMission(mission->GetFirstPlayableThreat(), 0, true);
    }
    OpenMap();
    Testing::SaveScreenshot("map_last");
}

TEST_F(HomeScreenTest, EverythingIsWithinReachOnScreensOfAnyShape) {
    BootToHome();
    for (const Vec2Int& size : {Vec2Int(1280, 720), Vec2Int(1024, 768), Vec2Int(2340, 1080)}) {
        Screen::SetSize(size);
        Step(2);
        Testing::SaveScreenshot(Format("home_{0}", size.x));
        OpenMap();
        Testing::SaveScreenshot(Format("map_{0}", size.x));
        for (const char* path : {"Island/Mission1", "Threats/Threat1", "Info/Start", "Difficulty/Current"}) {
            EXPECT_TRUE(CanTouch(path)) << path << " at " << size.x;
        }
        // Goes back home so that the next size starts from the home screen, whose picture is taken
        // first.
        finger.Tap("Safe/Back");
    }
}

} // namespace
} // namespace Quorvane2

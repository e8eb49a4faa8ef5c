/*
 * Plays a mission to its end in both ways, by the hero's death and by its finished tasks, and
 * checks the popups that follow: which buttons can be touched, what a press does to the run and
 * what reaches the player's profile. The fixture starts the mission before each test; the test
 * then brings up a popup, answers it by tap or key and steps the game on. Lives, adverts and
 * screen size carry over between the steps of a test.
 */
#include <set>

#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Input/InputAction.h"
#include "engine/Render/Screen.h"
#include "engine/Text/Format.h"

#include "game/GamePlay/Loot/PickupItem.h"
#include "game/UI/Results/EndGamePopup.h"
#include "game/UI/Results/LosePopup.h"
#include "game/UI/Results/VictoryPopup.h"
#include "game/UI/Settings/SettingsPopup.h"
#include "game/Utils/GameFormula.h"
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

    // A failed ASSERT ends only this helper, so the calling test still runs on after it. The last
    // half second gives the popup time before its buttons are read or tapped.
    void Fall() {
        StepSeconds(6); // a revived hero cannot be hurt at first
        Slay(Hero());
        ASSERT_TRUE(StepUntil([] { return FindObjectOfType<LosePopup>() != nullptr; }));
        StepSeconds(0.5);
    }

    // Names come in this fixed order, each followed by a space, so two offers read as "GiveUp
    // Revive ".
    static std::string Offers() {
        std::string offers;
        for (const std::string name : {"GiveUp", "Revive", "Watch"}) {
            if (CanTouch("Buttons/" + name)) offers += name + " ";
        }
        return offers;
    }

    // The screen stays at the last size, 1280x720, so whatever the test taps next is tapped there.
    // Two steps pass after each change before the widget is looked for, and the width ends the
    // picture's name, as in lose_1024.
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
    // The advert revives without lending a life, so the count stays at 0 and only the adverts
    // drop, from 2 to 1.
    EXPECT_EQ(CurrentRun().remainingLives, 0);
    EXPECT_EQ(CurrentRun().Value()->remainingAdWatches, 1);

    // The one life went on the first revival, so with no adverts either, giving up is the only way
    // on.
    CurrentRun().remainingAdWatches = 0;
    Fall();
    EXPECT_EQ(Offers(), "GiveUp ");
    finger.Tap("Buttons/GiveUp");
    WaitForRoom("missions/home/config");
    EXPECT_FALSE(Get<MissionConfigData>("missions/mission_1/config").CompletedOne());
}

TEST_F(ResultPopupsTest, EndlessLivesOfferOnlyTheRevival) {
    CurrentRun().infiniteLives = true;
    // Starting from 0 shows that the revival does not depend on the count, which must also not
    // fall below 0 when the revival is used.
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
    // The event must come between the two counts, later than 1.1 and by 3.1 seconds after the
    // popup is found, and just once.
    StepSeconds(1.1);
    Testing::SaveScreenshot("victory_fanfare");
    EXPECT_EQ(counter->count, 0);
    StepSeconds(2);
    EXPECT_EQ(counter->count, 1);
    EXPECT_FALSE(CurrentRoom().IsClear());

    ExpectInReachOnAnyScreen("Safe/Leave", "victory");
    // The last drops of the fight reach the bag first, so that only the chief's gear is counted.
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<PickupItem>() == nullptr; }, 10));
    const std::size_t owned = PlayerProfile().Items().size();
    finger.Tap("Safe/Leave");
    StepSeconds(1);
    ASSERT_EQ(PlayerProfile().Items().size(), owned + 1) << "the chief's gear is in the bag as its popup opens";
    const Ref<EquipmentData> gear = PlayerProfile().Items().back().As<EquipmentData>();
    ASSERT_TRUE(gear);
    EXPECT_EQ(TextOf("Rewards/View"), std::to_string(gear->Level()));
    ExpectInReachOnAnyScreen("Buttons/Leave", "end_game");
    EXPECT_FALSE(CurrentRoom().IsClear());
    finger.Tap("Buttons/Leave");
    WaitForRoom("missions/home/config");
    // A fresh start reads the profile back, which shows that the gear was saved, and saved once.
    Restart();
    BootToHome();
    EXPECT_EQ(PlayerProfile().Items().size(), owned + 1);
}

TEST_F(ResultPopupsTest, TheGearOfTheEndIsOfARankDrawnWithLuckAndNeverAUniqueArtifact) {
    Load(R"(
lucky: {base: ui/end_game, EndGamePopup: {equipmentRandom: [{rankTarget: Unique, weight: 10}, {rankTarget: Common, weight: 10}]}}
plain: {base: ui/end_game, EndGamePopup: {equipmentRandom: []}}
unique: {base: ui/end_game, EndGamePopup: {equipmentRandom: [{rankTarget: Unique, weight: 1}]}}
)");
    BootToHome();
    StartMission("missions/mission_1/config");
    Hero()
        .GetParameters()
        ->Find("LuckOfTheSea")
        ->AddParameter(*New<Parameter>("test", 0.25f, Parameter::ParameterType::Single, Parameter::ValueType::Float));
    const auto popup = [&](const std::string& name) -> EndGamePopup& { return Spawn<EndGamePopup>(name); };

    // Luck weighs the unique row 12.5, rounded to 12 of 22.
    SystemRandom().Script({0.54f, 0.56f});
    EXPECT_EQ(popup("lucky").RollRank(), EquipmentRank::Unique);
    EXPECT_EQ(popup("lucky").RollRank(), EquipmentRank::Common);
    EXPECT_EQ(popup("plain").RollRank(), EquipmentRank::Rare);

    // An item's level is one above a gear power, so these rolls collect the powers possible here
    // and each reward must match one of them. Too few rolls could miss a power and fail the check
    // by chance.
    std::set<int> gearPowers;
    for (int roll = 0; roll < 300; ++roll)
        gearPowers.insert(GameFormula::GetGearPower(0, PlayerProfile().GetHeroPower()));
    int artifacts = 0;
    for (int roll = 0; roll < 40; ++roll) {
        const std::vector<MissionRewardConfigData> rewards = popup("unique").GetEndGameRewards();
        ASSERT_EQ(rewards.size(), 1u);
        EXPECT_EQ(rewards[0].count, 1);
        const auto* item = rewards[0].rewardData.As<EquipmentData>();
        const bool artifact = item->TargetSlot() == SlotIndex::Artifacts;
        artifacts += artifact;
        // The table holds nothing but Unique, yet an artifact comes out Rare. The 40 rolls are
        // there so that at least one artifact turns up.
        EXPECT_EQ(item->Rank(), artifact ? EquipmentRank::Rare : EquipmentRank::Unique);
        EXPECT_TRUE(gearPowers.contains(item->Level() - 1)) << item->Level();
    }
    EXPECT_GT(artifacts, 0);
}

// While a result screen or the pause is on top, keys act on it and never on the fight behind: Enter and J press its
// main button, and Esc backs out of the pause.
TEST_F(ResultPopupsTest, KeysPressTheMainButtonOfTheScreenOnTopAndNeverTheFightBehind) {
    std::string heard; // the fight's actions that keys reached
    auto* owner = &Hero();
    for (const char* name : {"attack", "attack_range", "roll", "heal", "move", "artifact1"}) {
        Get<InputAction>(std::string("input/") + name).performed.Add(owner, [&heard, name] { heard += name; });
    }
    const auto press = [&](const char* key) {
        Input::SetKey(key, true);
        Step(2);
        Input::SetKey(key, false);
        StepSeconds(0.3);
    };
    const auto onTop = [](auto* popup) { return popup && popup->IsShowing(); };
    const auto paused = [&] { return onTop(FindObjectOfType<PauseSettingsPopup>()); };
    const auto fallen = [&] { return onTop(FindObjectOfType<LosePopup>()); };
    // The way out appears only after the fanfare, so a popup that is showing may not yet have a
    // button for a key to press.
    const auto won = [&] { return onTop(FindObjectOfType<VictoryPopup>()) && CanTouch("Safe/Leave"); };
    const auto rewarded = [&] { return onTop(FindObjectOfType<EndGamePopup>()); };
    const auto home = [&] { return Scenes::Active().Name() == "missions/home"; };
    struct Case {
        std::function<void()> open;
        std::function<bool()> shown;
        const char* key;
        std::function<bool()> answered;
    };
    const std::function<bool()> playing = [&] { return Time::Scale() == 1 && !paused(); };
    const std::function<bool()> alive = [&] { return Hero().Alive(); };
    // The cases share one mission and depend on their order. The first fall uses up the only life,
    // so the second revival comes from the advert, and the last case opens nothing because the one
    // before it leaves the reward popup showing.
    for (const Case& each :
         {Case{[&] { press("Escape"); }, paused, "Escape", playing},
          Case{[&] { press("Escape"); }, paused, "Return", playing},
          Case{[&] { press("Escape"); }, paused, "J", playing}, Case{[&] { Fall(); }, fallen, "Return", alive},
          Case{[&] { Fall(); }, fallen, "J", alive}, Case{[&] { FinishTasks(); }, won, "J", rewarded},
          Case{[] {}, rewarded, "Keypad Enter", home}}) {
        each.open();
        ASSERT_TRUE(StepUntil(each.shown, 10)) << each.key;
        StepSeconds(0.5);
        for (const char* key : {"K", "Space", "H", "W", "1"}) press(key);
        EXPECT_TRUE(each.shown()) << each.key;
        press(each.key);
        EXPECT_TRUE(StepUntil(each.answered, 10)) << each.key;
        // Reading and clearing the string in one go keeps a failure in one case from spoiling the
        // next.
        EXPECT_EQ(std::exchange(heard, {}), "") << each.key << ": no key reached the fight behind";
    }
}

} // namespace
} // namespace Quorvane2

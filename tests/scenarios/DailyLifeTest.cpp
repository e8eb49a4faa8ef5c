/*
 * Plays through what a player meets day by day: quests, gifts, the bounty and a mission's intro.
 * The menu tests tap through the real screens and compare what these show with the state of the
 * quest, reward and currency objects behind them. The bounty fights both go through MeetTheTarget,
 * which must run before the bounty's identity is read, and then end the hunt by a kill or by
 * letting the time run out.
 */
#include "engine/Animation/Model.h"
#include "game/CutScenes/CutSceneModelReplace.h"
#include "game/Data/DailyReward.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Quests/QuestKinds.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/GamePlay/Zones/ZoneConfig.h"
#include "tests/support/GameTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace {

using namespace Quorvane2;
using Testing::CanTouch;
using Testing::TextOf;

class DailyLifeTest : public Testing::GameTest {
protected:
    void Tap(std::string_view path) {
        Testing::Touch(*this).Tap(path);
        // What a tap opens or changes gets 0.4 s to settle, so callers can tap again or read a
        // text at once.
        StepSeconds(0.4);
    }

    /// Plays the first mission up to where the bounty's target stands.
    Ref<Actor> MeetTheTarget() {
        BootToHome();
        Bounty().Value()->missedCount = 100;
        StartMission("missions/mission_1/config");
        Hero().SetGodMode(true);
        // Every zone but the start's, for wherever the target was planned.
        for (const Ref<ZoneConfig>& zone : CurrentRoom().ZoneConfigs()) {
            if (zone->ZoneIndex() > 0) CurrentRoom().SpawnByZoneIndex(zone->ZoneIndex());
        }
        StepSeconds(0.6);
        // The result can be empty if no target stands in the room, so both callers assert it
        // before they use it.
        return Bounty().BountyIdentity()->Value().As<Actor>();
    }

    BountyManager& Bounty() { return Get<BountyManager>("quests/bounty"); }
    int Souls() { return PlayerProfile().GetCurrency(CurrencyType::SoulFragment); }
};

TEST_F(DailyLifeTest, QuestsCountWhatIsPlayedAndAreClaimedOnTheirScreen) {
    BootToHome();
    StartMission("missions/mission_1/config");
    FinishTasks();
    LeaveVictorious();
    BaseQuest& patrol = Get<BaseQuest>("quests/daily/patrol");
    EXPECT_GT(patrol.Value()->value, 0);
    // Adds just what the mission left open: with 6 of 15 kills counted, 9 are added. The cast to a
    // reference throws if the patrol is another kind of quest.
    dynamic_cast<KillQuest&>(patrol).Accumulate(patrol.Progress() - patrol.Value()->value);
    StepSeconds(3);
    Testing::SaveScreenshot("daily_home");

    Tap("Today/Quests");
    Testing::SaveScreenshot("daily_quests");
    EXPECT_EQ(TextOf("Row5/Text"), "Defeat 15 enemies (15/15)") << "after the login and the three random quests";
    const int before = Souls();
    Tap("Row1/Claim");
    EXPECT_EQ(Souls(), before + 50);
    // A claimed row must refuse a second touch, or its 50 souls could be taken twice.
    EXPECT_FALSE(CanTouch("Row1/Claim"));

    Tap("Daily/ClaimAll");
    EXPECT_EQ(patrol.GetQuestState(), QuestState::Claimed);
    EXPECT_FALSE(Get<QuestManager>("quests/daily").IsClaimable());
}

TEST_F(DailyLifeTest, AGiftAfterTheFirstWaitsForTheDaysFirstKill) {
    BootToHome();
    DailyReward& calendar = Get<DailyReward>("profile/daily_reward");
    Tap("Today/Gifts");
    // The second day is tapped first to show that days cannot be taken out of order: the count
    // stays 0 until the first day is tapped.
    Tap("Week/Day2");
    EXPECT_EQ(calendar.DayClaimed(), 0);
    Tap("Week/Day1");
    EXPECT_EQ(calendar.DayClaimed(), 1);
    EXPECT_EQ(TextOf("Buttons/Claim"), "OK");
    Tap("Buttons/Claim");

    Testing::GoToDay(1);
    Tap("Today/Gifts");
    // On the new day the claim is tried before any kill, and the count has to stay at 1.
    Tap("Buttons/Claim");
    EXPECT_EQ(calendar.DayClaimed(), 1);

    // Stands in for a real kill by raising the event itself, with no actor attached. The gift
    // screen is then closed and opened again before the claim is repeated.
    Get<ActorEvent>("actors/events/enemy_died").Raise({nullptr, PellarinCurrentState::Die});
    Tap("Window/Close");
    Tap("Today/Gifts");
    Testing::SaveScreenshot("daily_gifts");
    Tap("Buttons/Claim");
    EXPECT_EQ(calendar.DayClaimed(), 2);
}

TEST_F(DailyLifeTest, AMissionsIntroHandsTheHeroBackWhereTheStandInStopped) {
    BootToHome();
    CurrentRun().SetupMissionConfig(&Get<MissionConfigData>("missions/mission_1/config"));
    Monitor().OnRestart();
    ASSERT_TRUE(StepUntil([] { return FindObjectOfType<CutSceneModelReplace>() != nullptr; }));
    // A missing model counts as unseen, just like one that is present but switched off.
    const auto heroIsSeen = [&] {
        const Model* body = Hero().GetComponentInChildren<Model>();
        return body && body->IsActiveAndEnabled();
    };
    StepSeconds(0.6);
    Testing::SaveScreenshot("daily_arrival");
    EXPECT_FALSE(heroIsSeen());
    StepSeconds(0.7);
    const Vec3 stop = Only<CutSceneModelReplace>().RealTransform().Position();
    WaitForRoom("missions/mission_1/config");
    EXPECT_THAT(Hero().GetTransform().Position(), Testing::IsNear(stop, 0.3f));
    StepSeconds(0.5);
    Testing::SaveScreenshot("daily_arrived");
    EXPECT_TRUE(heroIsSeen());
    EXPECT_TRUE(CanTouch("Safe/Pause"));
}

TEST_F(DailyLifeTest, TheWantedPosterLeadsToTheMap) {
    BootToHome();
    Tap("Today/Bounty");
    Testing::SaveScreenshot("daily_poster");
    Tap("Buttons/Hunt");
    EXPECT_TRUE(CanTouch("Island/Mission1"));
}

TEST_F(DailyLifeTest, SlayingTheTargetAndNoOtherFinishesTheWindow) {
    const Ref<Actor> target = MeetTheTarget();
    ASSERT_TRUE(target);
    Hero().Warp(target->GetTransform().Position() - Vec3(0, 0, 2));
    StepSeconds(0.8);
    Testing::SaveScreenshot("daily_target");
    EXPECT_TRUE(CanTouch("Safe/Pause")) << "the notice takes no touches";
    EXPECT_TRUE(target->GetTransform().Find("Bounty/Mark")->GetSceneObject().ActiveSelf());
    // The others die first, so that a bounty still in progress afterwards proves that their deaths
    // do not count for it.
    for (AIEnemy* enemy : LivingEnemies()) {
        if (enemy != target.Get()) Slay(*enemy);
    }
    EXPECT_TRUE(Bounty().IsInProgress());

    Slay(*target);
    StepSeconds(0.5);
    EXPECT_EQ(TextOf("Notice/Finish"), "BOUNTY CLAIMED");
    EXPECT_EQ(Bounty().GetBountyState(), BountyState::Finished);
}

TEST_F(DailyLifeTest, TheTargetEscapesWhenItsTimeIsUp) {
    const Ref<Actor> target = MeetTheTarget();
    ASSERT_TRUE(target);
    // Covers the whole bounty time in quarter seconds: a time of 30 gives 120 steps of 0.25.
    Step(static_cast<int>(Bounty().BountyTime() * 4), 0.25);
    EXPECT_EQ(TextOf("Notice/Escape"), "THE TARGET ESCAPED");
    EXPECT_FALSE(target->GetSceneObject().ActiveSelf());
    // An escape switches the target off and empties the identity, yet the bounty stays in
    // progress, unlike after a kill, which finishes it.
    EXPECT_FALSE(Bounty().BountyIdentity()->Value());
    EXPECT_TRUE(Bounty().IsInProgress());
}

} // namespace

/*
 * Follows daily quests from the draw through progress and payment to the next day. `Define` loads
 * a manager with the given pools and calls `Start`, which sets the day, loads the profile and
 * initializes the manager, in that order. Progress comes in through events, as in `Kill`, and
 * results are read from the quests, the list or the purse. The login quest is in the list whatever
 * the pools hold.
 */
#include "game/GamePlay/Quests/QuestKinds.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/Tutorial/Tutorial.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Profile.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;

class QuestTest : public Testing::EngineTest {
protected:
    /// A manager with those pools, whose quests each pay 10 souls.
    void Define(const std::string& pools) {
        Load(R"(
manager: {base: quests/daily, lastDay: {type: IntegerVariable, isSavable: true, id: day}, completedAllQuest: all, )" +
             pools + R"(}
all: {base: quests/daily/complete_all, id: all, questManager: manager}
died: {type: ActorEvent}
found: {type: IntegerEvent}
kill: {base: quests/daily/kills, with: {key: hunter, amount: 10}, id: kill, ev: died, count: 2}
count: {abstract: true, base: quests/daily/quest, type: CountQuest, with: {key: looter, icon: ~, amount: 10}, ev: found, count: 5}
a: {base: count, id: a}
b: {base: count, id: b}
c: {base: count, id: c}
d: {base: count, id: d}
forge: {base: count, type: ForgeDailyQuest, id: forge, tutorialFollow: lesson}
lesson: {type: Tutorial, id: lesson, condition: tutorials/opening_won, steps: {type: TutorialStep}}
)");
        // Day 0 starts here, so a test that calls `Define` already has its first list drawn.
        Start(0);
    }

    void Start(int day) {
        Testing::GoToDay(day);
        Testing::LoadProfile();
        Manager().Initialize();
    }

    std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& quest : Manager().DailyQuests()) ids.push_back(quest->Id());
        return ids;
    }

    QuestManager& Manager() { return Get<QuestManager>("manager"); }
    BaseQuest& Quest(const std::string& name) { return Get<BaseQuest>(name); }
    void Kill() { Get<ActorEvent>("died").Raise({}); }
    int Souls() { return Get<PlayPersistentDataSO>("profile/player").GetCurrency(CurrencyType::SoulFragment); }
};

TEST_F(QuestTest, DrawsUpToThreeRandomQuestsAndAlwaysLeavesOneProgressQuest) {
    // The number is what is drawn beyond the login and kill quests. Doubles count once, and
    // `forge` is not eligible while its lesson is open, so [a, a, forge] gives 1. From the
    // progress pool one eligible quest is left out and at most two are taken: [a, forge] gives 0
    // and [a, b, c, d] gives 2. In the last case `a` is already drawn and `b` is the one left out.
    const std::pair<std::string, std::size_t> cases[] = {
        {"randomQuests: [a, b, c, d], progressDailyQuests: []", 3},
        {"randomQuests: [a, a, forge], progressDailyQuests: []", 1},
        {"randomQuests: [], progressDailyQuests: [a, forge]", 0},
        {"randomQuests: [], progressDailyQuests: [a, b]", 1},
        {"randomQuests: [], progressDailyQuests: [a, b, c, d]", 2},
        {"randomQuests: [a], progressDailyQuests: [a, b]", 1},
    };
    for (const auto& [pools, drawn] : cases) {
        Define("constantDailyQuests: kill, " + pools);
        Manager().ResetDailyQuest();
        EXPECT_EQ(Listed().size(), 2 + drawn) << pools;
    }
}

TEST_F(QuestTest, TheForgeQuestIsOfferedOnceItsTutorialIsDone) {
    Define("constantDailyQuests: [], randomQuests: forge, progressDailyQuests: []");
    EXPECT_THAT(Listed(), ElementsAre("quest_login"));
    Get<Tutorial>("lesson").ForceComplete();
    // The list is drawn when a day starts, so the finished lesson shows on day 1.
    Start(1);
    EXPECT_THAT(Listed(), ElementsAre("quest_login", "forge"));
}

TEST_F(QuestTest, PaysOnceADayAndOnlyWhenEarned) {
    Define("constantDailyQuests: [kill, a], randomQuests: [], progressDailyQuests: []");
    // A second `Initialize` must not subscribe the quests twice. Otherwise the one kill below
    // would count as two, complete the quest and pay.
    Manager().Initialize();
    const auto claims = New<Testing::Overhearing<int>>(Get<IntegerEvent>("quests/daily/claimed"));
    const int before = Souls();
    Kill();
    Quest("kill").OnTakeReward();
    EXPECT_EQ(Souls(), before);
    EXPECT_FALSE(Manager().IsClaimable()) << "the login quest does not count";

    Kill();
    Kill();
    // Three kills were raised, but a completed quest stops counting at its 2. A single large step
    // is kept whole, though: the 7 further down passes the 5 that `a` needs.
    EXPECT_EQ(Quest("kill").Value()->value, 2);
    EXPECT_TRUE(Manager().IsClaimable());
    Quest("kill").OnTakeReward();
    Quest("kill").OnTakeReward();
    EXPECT_EQ(Souls(), before + 10);
    // The second claim neither pays nor raises the event.
    EXPECT_THAT(claims->heard, ElementsAre(1));

    EXPECT_FALSE(Quest("all").IsCompleted());
    Get<IntegerEvent>("found").Raise(7);
    EXPECT_EQ(Quest("a").Value()->value, 7);
    // `a` is completed but not claimed, and that is enough for the quest that asks for all.
    EXPECT_TRUE(Quest("all").IsCompleted());
}

TEST_F(QuestTest, TheSameDayComesBackAfterARestartAndTheNextStartsAfresh) {
    Define("constantDailyQuests: kill, randomQuests: a, progressDailyQuests: []");
    EXPECT_THAT(Listed(), ElementsAre("quest_login", "kill", "a"));
    // The test day starts at noon, which leaves 12 hours.
    EXPECT_NEAR(Manager().TimeRemain(), 12 * 3600, 1);
    Kill();
    Quest("quests/daily/login").OnTakeReward();

    Restart();
    Start(0);
    // The same quests return, but the restored order differs from the drawn one: `kill` now comes
    // after `a`.
    EXPECT_THAT(Listed(), ElementsAre("quest_login", "a", "kill"));
    EXPECT_EQ(Quest("quests/daily/login").GetQuestState(), QuestState::Claimed);
    Kill();
    // One kill from before the restart and one after it make the 2 that are needed.
    EXPECT_EQ(Quest("kill").GetQuestState(), QuestState::Completed);
    Quest("kill").OnTakeReward();

    Start(1);
    // The new day takes back the claim but completes the login quest at once, ready to be claimed
    // again.
    EXPECT_EQ(Quest("quests/daily/login").GetQuestState(), QuestState::Completed);
    Kill();
    EXPECT_EQ(Quest("kill").Value()->value, 1);
    EXPECT_FALSE(Quest("kill").Value()->isClaimedReward);
}

} // namespace

// Every shipped boss, fought from its entrance to its death and once more from the pools; then each one's own trick.

#include <set>

#include "framework/Events/Events.h"
#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"
#include "game/Actor/Enemy/Specifics/AIKraken.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Collection/Collections.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Skills/Enemy/TrapSkills.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Variables/RunVariables.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/Screenshot.h"

namespace Quorvane2 {
namespace {

using testing::IsEmpty;

class BossRoom : public BaseRoom {
public:
    bool IsClear() const override { return false; }
    void SetIsClear(bool) override {}

    void OnShowBossHp(const std::string& shown) { title = shown; }
    std::string title;

protected:
    Routine IELoop() override { co_return; }
};
ENGINE_TYPE(BossRoom, BaseRoom) {
    METHOD(OnShowBossHp);
}

class BossTest : public Testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Load(
            "room: {BossRoom: {player: variables/player}, "
            "StringEventListener: {event: enemies/kit/show_boss_hp, response: BossRoom.OnShowBossHp}}");
        SpawnHero();
        room = Spawn<BossRoom>("room");
        Get<RoomVariable>("run/state/room").SetValue(room);
    }

    AIEnemy& Enter(const std::string& config, const Vec3& position = {0, 0, 4}) {
        return SpawnEnemy("bosses/" + config, {.position = position, .appearAnim = true, .canDrop = true});
    }

    static void Play(AIEnemy& enemy, int combo) {
        enemy.SetCurrentSkillCombo(enemy.SkillCombos().at(combo));
        enemy.TriggerAttack();
    }

    void Wound(AIEnemy& enemy, float damage) { Strike(Hero(), enemy, RawDamage(damage)); }
    static std::vector<AIEnemy*> Enemies() { return FindObjectsOfType<AIEnemy>(); }

    Ref<BossRoom> room;
};

class BossFightTest : public BossTest, public testing::WithParamInterface<std::string> {
protected:
    /// The boss itself, or the children of a master. The kraken's feet count too.
    std::vector<Ref<AIEnemy>> Begin() {
        Hero().Warp({});
        room->title.clear();
        boss = Enter(GetParam() + "/config");
        if (const auto* master = boss.As<AIMasterCore>()) {
            StepSeconds(0.5);
            return master->Children();
        }
        if (!boss.As<AIKrakenBoss>()) return {boss};
        return {boss, Enter("kraken/foot", {-3, 0, 0}), Enter("kraken/main_foot", {3, 0, 0})};
    }

    /// Keeps the hero alive meanwhile, and counts its wounds.
    bool FightUntil(const std::function<bool()>& done, double seconds = 30) {
        return StepUntil(
            [&] {
                if (Hero().Hp() < Hero().MaxHp()) ++wounds;
                Hero().SetHp(Hero().MaxHp());
                return done();
            },
            seconds);
    }

    /// With everybody else held back, so that the wounds are this combo's.
    void PlayOut(AIEnemy& fighter, const Ref<SkillCombo>& combo) {
        SCOPED_TRACE(combo->SkillName());
        std::set<const Skill*> used;
        const int woundsBefore = wounds;
        int frames = 0;
        Hero().Warp({});
        EXPECT_TRUE(FightUntil([&] {
            for (AIEnemy* other : Enemies()) {
                if (other != &fighter) other->SetLastTimeAttack(Time::Now());
            }
            EXPECT_TRUE(fighter.GetStateMachine().CurrentState());
            if (fighter.CurrentSkillCombo() == combo.Get() && fighter.CurrentSkill()) {
                used.insert(fighter.CurrentSkill());
                if (++frames == 40) Testing::SaveScreenshot("boss_" + GetParam() + "_" + combo->SkillName());
            }
            if (IsIn<AIAttackState>(fighter)) return false;
            fighter.SetCurrentSkillCombo(combo);
            return used.contains(combo->Skills().back().Get());
        }));
        fighter.SetLastTimeAttack(Time::Now());
        if (combo->SkillName().starts_with("summon")) return;
        EXPECT_TRUE(FightUntil([&] { return wounds > woundsBefore; }, 1.5)) << "it has not hurt the hero";
    }

    void Finish() {
        EXPECT_EQ(room->title, boss->Config().title);
        EXPECT_TRUE(FightUntil([&] {
            for (AIEnemy* enemy : Enemies()) {
                if (enemy->CanBeTarget()) Wound(*enemy, 200);
            }
            return Enemies().empty();
        }));
        StepSeconds(3);
        EXPECT_FALSE(Get<BossVariable>("enemies/kit/boss").Value());
        EXPECT_THAT(FindObjectsOfType<EvokerTrap>(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<AttackIndicator>(), IsEmpty());
        EXPECT_THAT(FindObjectsOfType<MaterialModifyIndicator>(), IsEmpty());
    }

    Ref<AIEnemy> boss;
    int wounds = 0;
};

TEST_P(BossFightTest, PlaysEveryComboDiesAndFightsAgain) {
    const auto fighters = Begin();
    ASSERT_FALSE(fighters.empty());
    for (const Ref<AIEnemy>& fighter : fighters) {
        for (const Ref<SkillCombo>& combo : std::vector(fighter->SkillCombos())) PlayOut(*fighter, combo);
    }
    Finish();

    const Ref<AIEnemy> first = boss;
    Begin();
    ASSERT_EQ(boss.Get(), first.Get());
    wounds = 0;
    EXPECT_TRUE(FightUntil([&] { return wounds > 0; }));
    Finish();
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossFightTest,
                         testing::Values("baron", "crusader", "evoker", "illusion", "kraken", "nomad", "rats",
                                         "guards"),
                         [](const auto& fight) { return fight.param; });

TEST_F(BossTest, TheBaronIsHardInFrontAndSoftBehindAndTakesHisMenAlong) {
    AIEnemy& baron = SpawnEnemy("bosses/baron/config", {.position = {0, 0, 4}});
    const AIEnemy& raider = SpawnEnemy("enemies/raider/config", {.position = {8, 0, 0}});
    const Vec3 ahead = baron.ForwardDirection() * 3.0f;
    for (const auto& [side, lost] : {std::pair(ahead, 70), {-ahead, 130}, {Vec3(ahead.z, 0, -ahead.x), 100}}) {
        Hero().Warp(baron.Position() + side);
        const float before = baron.Hp();
        Wound(baron, 100);
        EXPECT_EQ(before - baron.Hp(), lost);
    }
    baron.InstantDead({});
    EXPECT_FALSE(raider.Alive());
}

TEST_F(BossTest, TheEvokersSummonsFollowTheirSkillsZoneAndOutliveIt) {
    AIEnemy& evoker = SpawnEnemy("bosses/evoker/config", {.position = {0, 0, 6}, .zoneIndex = 4});
    for (const int combo : {2, 3}) {
        Play(evoker, combo);
        ASSERT_TRUE(StepUntil([&] { return !IsIn<AIAttackState>(evoker); }));
    }
    evoker.InstantDead({});
    std::multiset<int> zones;
    for (const AIEnemy* summoned : Enemies()) zones.insert(summoned->ZoneIndex());
    EXPECT_THAT(zones, testing::ElementsAre(-1, -1, 4, 4));
}

TEST_F(BossTest, TrapsStrikeAfterTheirEvokerHasDied) {
    AIEnemy& evoker = SpawnEnemy("bosses/evoker/config", {.position = {0, 0, 4}});
    Step(2);
    Play(evoker, 0);
    ASSERT_TRUE(StepUntil([&] { return FindObjectsOfType<EvokerTrap>().size() == 2; }));
    evoker.InstantDead({});
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
    EXPECT_TRUE(StepUntil([&] { return Hero().Hp() < Hero().MaxHp(); }, 2));
}

TEST_F(BossTest, TheKrakenSuffersThroughItsFeetAndTheBlowThatEndsItCountsOnce) {
    AIEnemy& kraken = Enter("kraken/config");
    AIEnemy& main = Enter("kraken/main_foot", {3, 0, 0});
    Wound(main, 100);
    EXPECT_EQ(main.Hp(), main.MaxHp());
    EXPECT_EQ(kraken.MaxHp() - kraken.Hp(), 50);
    Enter("kraken/foot", {-3, 0, 0}).InstantDead({});
    EXPECT_NEAR(kraken.Hp(), kraken.MaxHp() * 0.9f - 50, 1);

    Wound(main, 1e5f); // A second die event would log an error.
    EXPECT_FALSE(kraken.Alive());
    EXPECT_FALSE(main.Alive());
}

TEST_F(BossTest, AKrakensFootDoesNotComeBackDuringTheNextSkillNorFromTheDead) {
    AIEnemy& kraken = SpawnEnemy("bosses/kraken/config");
    AIEnemy& foot = Enter("kraken/foot", {-9, 0, 0});
    Play(kraken, 0);
    kraken.ToIdleState();
    Play(kraken, 0);
    StepSeconds(1.2);
    EXPECT_FALSE(foot.CanBeTarget());
    kraken.ToIdleState();
    StepSeconds(1.1);
    EXPECT_TRUE(foot.CanBeTarget());

    Play(kraken, 0);
    kraken.ToIdleState();
    StepSeconds(0.8);
    foot.InstantDead({});
    StepSeconds(0.4);
    EXPECT_TRUE(IsIn<DeadState>(foot));
}

TEST_F(BossTest, TheNomadsSandBlindsAndOpensTheWayForHisSlash) {
    AIEnemy& nomad = SpawnEnemy("bosses/nomad/config");
    const SkillWrapperCondition& slash = nomad.SkillCombos()[2]->Condition();
    Step(2);
    EXPECT_FALSE(slash.IsMatchCondition(nomad));
    Play(nomad, 1);
    ASSERT_TRUE(StepUntil([&] { return Hero().IsBlind(); }, 4));
    EXPECT_TRUE(slash.IsMatchCondition(nomad));
}

TEST_F(BossTest, TheRatsBarIsTheSumOfTheirsAndIgnoresOverkill) {
    auto& master = dynamic_cast<AIMasterCore&>(Enter("rats/config"));
    ASSERT_TRUE(StepUntil([&] { return master.Children().size() == 2; }));
    const auto rats = master.Children();
    EXPECT_EQ(master.Hp(), rats[0]->Hp() + rats[1]->Hp());
    Wound(*rats[0], 1e5f);
    EXPECT_EQ(master.Hp(), rats[1]->Hp());
    Wound(*rats[1], 1e5f);
    EXPECT_THAT(Enemies(), IsEmpty());
}

TEST_F(BossTest, AGuardThatWasTakenAwayWhileDownCanBeHurtInItsNextLife) {
    AIEnemy& guard = SpawnEnemy("bosses/guards/guard");
    Wound(guard, 1e5f);
    ASSERT_TRUE(guard.IgnoreDamage());
    for (AIEnemy* enemy : Enemies()) enemy->Despawn({});
    Step(2);
    ASSERT_EQ(&SpawnEnemy("bosses/guards/guard"), &guard);
    Wound(guard, 10);
    EXPECT_EQ(guard.Hp(), guard.MaxHp() - 10);
}

} // namespace
} // namespace Quorvane2

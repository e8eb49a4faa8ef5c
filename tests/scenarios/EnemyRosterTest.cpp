// Every shipped kind of ordinary enemy, fought from its entrance to its death, and then once more from the pool.

#include <set>

#include "engine/Animation/Animator.h"
#include "game/Actor/Enemy/Specifics/EnemyKinds.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/Enemy/AIState.h"
#include "game/Collection/Collections.h"
#include "game/Skills/Enemy/BlastSkills.h"
#include "game/Skills/Enemy/WitchBuffSkill.h"
#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/Skill.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

/// A combo that only strengthens an ally, which a kind fought alone has none of.
bool IsForAllies(const SkillCombo& combo) {
    return std::ranges::all_of(combo.Skills(), [](const Ref<Skill>& skill) { return skill.As<WitchBuffSkill>(); });
}

bool SpendsItself(const AIEnemy& enemy) {
    return std::ranges::any_of(enemy.SkillCombos(), [](const Ref<SkillCombo>& combo) {
        return std::ranges::any_of(combo->Skills(),
                                   [](const Ref<Skill>& skill) { return skill.As<SelfDestroySkill>(); });
    });
}

int LeavesBehind(const AIEnemy& enemy) {
    const auto* slime = dynamic_cast<const AISlime*>(&enemy);
    return slime ? slime->SplitCount() : 0;
}

class EnemyRosterTest : public Testing::ArenaTest, public testing::WithParamInterface<std::string> {
protected:
    AIEnemy& Enter() {
        Hero().Warp({});
        AIEnemy& spawned = SpawnEnemy("enemies/" + GetParam() + "/config",
                                      {.position = {8, 0, 0}, .appearAnim = true, .canDrop = true});
        EXPECT_TRUE(IsIn<AppearState>(spawned));
        const Animator* animator = spawned.GetComponentInChildren<Animator>();
        EXPECT_TRUE(animator && animator->Controller() && animator->HasState("locomotion")) << "a kind's controller";
        enemy = spawned;
        return spawned;
    }

    /// Keeps the hero alive meanwhile, and counts what the enemy has done.
    bool FightUntil(const std::function<bool()>& done, double seconds = 20) {
        return StepUntil(
            [&] {
                if (Hero().Hp() < Hero().MaxHp()) ++wounds;
                Hero().SetHp(Hero().MaxHp());
                if (enemy->Alive()) EXPECT_TRUE(enemy->GetStateMachine().CurrentState());
                if (const Skill* skill = enemy->CurrentSkill()) used.insert(skill->SourceAttackId());
                return done();
            },
            seconds);
    }

    /// Holds the other combos back until all of this one's skills have been used and it is over.
    void Play(const Ref<SkillCombo>& combo) {
        SCOPED_TRACE(combo->SkillName());
        used.clear();
        const int woundsBefore = wounds;
        EXPECT_TRUE(FightUntil([&] {
            if (IsIn<AIAttackState>(*enemy) && enemy->Alive()) return false;
            enemy->SetCurrentSkillCombo(combo);
            return used.contains(combo->Skills().back()->SourceAttackId());
        }));
        EXPECT_TRUE(FightUntil([&] { return wounds > woundsBefore; }, 1.5)) << "it has not hurt the hero";
    }

    void Interrupt() {
        ASSERT_TRUE(FightUntil([&] { return enemy->Attacking(); }));
        Step(15);
        Strike(Hero(), *enemy, {.staggerChance = 1, .staggerDuration = 1});
        EXPECT_TRUE(IsIn<StaggerState>(*enemy));
        EXPECT_THAT(FindObjectsOfType<AttackIndicator>(), testing::IsEmpty());
        EXPECT_THAT(FindObjectsOfType<MaterialModifyIndicator>(), testing::IsEmpty());
        EXPECT_TRUE(FightUntil([&] { return enemy->IsIdle(); }));
    }

    void Kill() {
        Strike(Hero(), *enemy, RawDamage(1e5f));
        EXPECT_FALSE(enemy->GetSceneObject().ActiveInHierarchy());
        StepSeconds(0.5);
        const auto left = Get<AICollection>("enemies/kit/all").ToArray();
        EXPECT_EQ(left.size(), LeavesBehind(*enemy));
        for (const Ref<IAIEnemy>& each : left) each->InstantDead({});
    }

    Ref<AIEnemy> enemy;
    std::set<int> used;
    int wounds = 0;
};

TEST_P(EnemyRosterTest, FightsDiesAndFightsAgain) {
    SpawnHero();
    const AIEnemy& first = Enter();
    const bool spendsItself = SpendsItself(first);
    Interrupt();
    for (const Ref<SkillCombo>& combo : std::vector(enemy->SkillCombos())) {
        if (!IsForAllies(*combo)) Play(combo);
    }
    EXPECT_EQ(enemy->Alive(), !spendsItself);
    Kill();

    ASSERT_EQ(&Enter(), &first);
    wounds = 0;
    EXPECT_TRUE(FightUntil([&] { return wounds > 0; }));
    Kill();
}

// Every kind that content ships, read from its files, so that a new one is fought as soon as it is written.
INSTANTIATE_TEST_SUITE_P(Kinds, EnemyRosterTest, testing::ValuesIn(Testing::Sandbox::ShippedKeys("enemies", "config")),
                         [](const testing::TestParamInfo<std::string>& kind) { return kind.param; });

} // namespace
} // namespace Quorvane2

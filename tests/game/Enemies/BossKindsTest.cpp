// The bosses' own rules: how each kind decides from its idle state, whom it takes along when it dies, where the
// evoker's traps lie, and what a master is before its children arrive.

#include <algorithm>
#include <cmath>

#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Skills/Enemy/TrapSkills.h"
#include "tests/game/Enemies/EnemyFixture.h"

namespace Quorvane2 {
namespace {

using testing::AnyOfArray;
using testing::HasSubstr;
using Testing::IsNear;

class BossKindsTest : public Testing::EnemyFixture {};

TEST_F(BossKindsTest, EachDecidesByItsTable) {
    enum Situation { NoTarget, ReadyInRange, ReadyFar, WaitingClose, WaitingFar };
    // One distance for each situation, in metres from the hero at the origin. With an aim range of
    // 9, a reach of 4 and a close range of 2, 9.5 leaves no target, 3 is within reach, 7 is seen
    // but out of reach, and 1.5 counts as close.
    const float distances[] = {9.5f, 3, 7, 1.5f, 7};
    const std::string boss = "bossVariable: enemies/kit/boss";
    const std::string feet = "krakenFootCollection: feet";
    struct Row {
        Kind kind;
        std::vector<std::vector<std::string>> states; ///< By situation, what may follow; "" stays idle.
    };
    const Row rows[] = {
        {{.components = "AIBossBaron: {" + boss + "}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIWalkChaseState"}, {"AIStrafeState"}, {"AIWalkNoSkillState"}}},
        {{.components = "AICrusader: {" + boss + "}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {"AIPatrolState"}, {"AIPatrolState"}}},
        {{.components = "AIEvoker: {" + boss + "}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {"AIRunAwayState"}, {"AIRunAwayState"}}},
        {{.components = "AIIllusion: {" + boss + "}", .config = "needSpawnAnimation: false"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {""}, {"AIPatrolState"}}},
        {{.components = "AIKrakenBoss: {" + boss + ", " + feet + "}"}, {{""}, {"AIAttackState"}, {""}, {""}, {""}}},
        {{.components = "AIKrakenFoot: {" + boss + ", " + feet + "}"}, {{""}, {"AIAttackState"}, {""}, {""}, {""}}},
        {{.components = "AINomad: {" + boss + ", playervariable: variables/player}"},
         {{"AIPatrolState"},
          {"AIAttackState"},
          {"AIChaseState"},
          {"AIRunAwayState", "AIStrafeState"},
          {"AIPatrolState"}}},
        {{.components = "AINomad: {" + boss + ", playervariable: variables/player}",
          .detail = "skillCombos: {skillName: slash2, skills: swing}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {"AIAttackState"}, {"AIAttackState"}}},
        {{.components = "AITwinRats: {}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {"TwinRatsRunAwayState"}, {"AIPatrolState"}}},
        {{.components =
              "AIHighGuard: {reviveOrbConfig: foe, runData: profile/run, fxReviveTemplate: effects/combat/spawn}"},
         {{"AIPatrolState"}, {"AIAttackState"}, {"AIChaseState"}, {"AIPatrolState"}, {"AIPatrolState"}}},
    };

    for (const Row& row : rows) {
        Kind kind = row.kind;
        // Config is the inside of a YAML map, so the comma goes in only when a row already has
        // settings. The range is set here because the 9.5 m of the first situation must lie just
        // outside it.
        kind.config += std::string(kind.config.empty() ? "" : ", ") + "aimToEnemyRange: 9";
        LoadKinds({kind}, "feet: {type: KrakenFootCollection}");
        ASSERT_THAT(Mistakes(), testing::IsEmpty()) << row.kind.components;
        SpawnHero();
        for (int situation = 0; situation < std::ssize(row.states); ++situation) {
            AIEnemy& enemy = SpawnAt(distances[situation]);
            // The last attack is put 1000 s into the future, so the attack interval cannot run out
            // while the enemy decides.
            if (situation >= WaitingClose) HoldAttack(enemy);
            // Those that patrol after a rest have had most of it.
            enemy.SetLastTimePatrol(Time::Now() - 1.9f);
            // The result is dropped on purpose, since in some rows staying idle is the right
            // answer. The limit of 0.7 s outlasts the wait of the first idle after a spawn.
            StepUntil([&] { return !enemy.IsIdle(); }, 0.7);

            const State* state = enemy.GetStateMachine().CurrentState();
            ASSERT_TRUE(state);
            std::vector<testing::Matcher<std::string>> allowed;
            // The AI prefix matters in a substring match: AIChaseState is not found inside
            // AIWalkChaseState, so the two chases stay apart.
            for (const std::string& name : row.states[situation])
                allowed.push_back(HasSubstr(name.empty() ? "IdleState" : name));
            EXPECT_THAT(state->ToString(), AnyOfArray(allowed))
                << row.kind.components << " " << row.kind.detail << " in situation " << situation;
            // Each situation needs a fresh enemy whose first idle has yet to decide, with no
            // earlier one beside it.
            enemy.Despawn({});
        }
    }
}

TEST_F(BossKindsTest, OnlyTheBaronAndTheKrakenTakeTheOthersAlong) {
    const std::string boss = "bossVariable: enemies/kit/boss";
    const std::pair<std::string, bool> rows[] = {
        {"AIBossBaron: {" + boss + "}", true},
        {"AIKrakenBoss: {" + boss + ", krakenFootCollection: feet}", true},
        {"AICrusader: {" + boss + "}", false},
        {"AIEvoker: {" + boss + "}", false},
        {"AINomad: {" + boss + ", playervariable: variables/player}", false},
        {"AIIllusion: {" + boss + "}", false},
    };
    for (const auto& [components, takesAlong] : rows) {
        // The empty braces give the default kind, foe, which serves as the follower. The spawn
        // animation is off for all the bosses because the illusion's data is rejected with it on.
        LoadKinds(
            {{}, {.name = "boss", .components = components, .config = "actorType: Boss, needSpawnAnimation: false"}},
            "feet: {type: KrakenFootCollection}");
        SpawnHero();
        const AIEnemy& follower = SpawnAt(8);
        // No step runs between this death and the check below, so a follower that is taken along
        // has to die within the same call.
        SpawnAt(5, "boss").InstantDead({});
        EXPECT_EQ(follower.Alive(), !takesAlong) << components;
    }
}

TEST_F(BossKindsTest, TrapsLieAheadInALineAndAroundInWideningRings) {
    constexpr float RingGap = 2.6f; // the evoker's own
    SpawnHero();
    // The evoker stands away from the origin, so traps laid at bare offsets, without her position
    // added, would show up as wrong.
    AIEnemy& evoker = SpawnEnemy("bosses/evoker/config", {.position = {2, 0, 1}});
    evoker.GetTransform().SetRotation(LookRotation(Axis::Right));
    // Calls the skill's shoot events directly, without playing its animation, and returns where
    // the traps lie relative to the evoker. Old traps are destroyed first, and one step lets that
    // take effect, or the second cast would count those of the first.
    const auto trapsLaid = [&](Skill& cast, const std::vector<int>& events) {
        for (EvokerTrap* old : FindObjectsOfType<EvokerTrap>()) old->GetSceneObject().Destroy();
        Step();
        for (const int event : events) cast.OnShoot(event);
        std::vector<Vec3> offsets;
        for (const EvokerTrap* trap : FindObjectsOfType<EvokerTrap>())
            offsets.push_back(trap->GetTransform().Position() - evoker.Position());
        return offsets;
    };

    // Events 0, 1 and 2 lay one trap each, 2 m apart, starting under her own feet. Since she faces
    // +x, ahead is +x.
    const auto line = trapsLaid(*evoker.SkillCombos().at(0)->Skills().at(0), {0, 1, 2});
    EXPECT_THAT(line,
                testing::UnorderedElementsAre(IsNear(Vec3(0, 0, 0)), IsNear(Vec3(2, 0, 0)), IsNear(Vec3(4, 0, 0))));

    // Each of the two events lays a full ring of nine, the first at 2.6 m and the second at 5.2 m,
    // which makes 18.
    const auto rings = trapsLaid(*evoker.SkillCombos().at(1)->Skills().at(0), {0, 1});
    ASSERT_EQ(rings.size(), 18u);
    const auto at = [&](float distance) {
        return std::ranges::count_if(rings,
                                     [&](const Vec3& offset) { return std::abs(Length(offset) - distance) < 1e-3f; });
    };
    EXPECT_EQ(at(RingGap), 9);
    EXPECT_EQ(at(RingGap * 2), 9);
    // The ring's first trap is set out in the caster's own frame turned back: on its left, when it faces +x.
    EXPECT_THAT(rings, testing::Contains(IsNear(Vec3(0, 0, RingGap))));
}

TEST_F(BossKindsTest, AMasterIsAliveAndOutOfReachBeforeItsChildrenArrive) {
    SpawnHero();
    // The cast to a reference throws if the configured enemy is no master, which fails the test at
    // once.
    auto& master = dynamic_cast<AIMasterCore&>(SpawnEnemy("bosses/rats/config"));
    ASSERT_THAT(master.Children(), testing::IsEmpty());
    // The hit points are still 0 here, so being alive cannot be judged by them until the children
    // are there.
    EXPECT_TRUE(master.Alive());
    EXPECT_FALSE(master.CanBeTarget());
    EXPECT_EQ(master.MaxHp(), 0);
    ASSERT_TRUE(StepUntil([&] { return !master.Children().empty(); }));
    EXPECT_GT(master.MaxHp(), 0);
    // The arrival of children gives it hit points but does not make it a target.
    EXPECT_FALSE(master.CanBeTarget());
}

} // namespace
} // namespace Quorvane2

#pragma once

#include <string>

#include <fmt/format.h>

#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Collection/Collections.h"
#include "game/Skills/Skill.h"
#include "tests/support/ArenaTest.h"

namespace Testing {

/// For tests that make up their own kinds of enemy. Each argument but the name is the inside of a YAML map.
class EnemyFixture : public ArenaTest {
protected:
    struct Kind {
        std::string name = "foe";
        std::string components = "AIMelee: {}";
        std::string config;
        std::string detail = "skillCombos: {skills: swing}";
    };

    /// Every kind has 100 hit points, is close within 2 m, and may use `swing`, which reaches 4 m and does no harm.
    void LoadKinds(const std::vector<Kind>& kinds, const std::string& more = "") {
        std::string yaml = R"(
swing: {type: MeleeSkill, animation: slash, clip: clips/enemy_attacks/slash, range: 4, meleeHitsData: {}}
settings: {abstract: true, base: enemies/kit/config, maxHp: 100, attackInterval: 3, enemyCloseRange: 2}
)";
        for (const Kind& kind : kinds) {
            yaml += fmt::format(
                "{0}: {{base: settings, detailRef: {0}_detail, {1}}}\n"
                "{0}_detail: {{base: enemies/kit/detail, aiTemplate: {0}_body, {2}}}\n"
                "{0}_body: {{base: enemies/kit/enemy, with: {{model: models/humanoid}}, {3}}}\n",
                kind.name, kind.config, kind.detail, kind.components);
        }
        Load(yaml + more);
    }

    /// That far ahead of the origin.
    Quorvane2::AIEnemy& SpawnAt(float distance, const std::string& kind = "foe") {
        return SpawnEnemy(kind, {.position = {0, 0, distance}});
    }

    static void HoldAttack(Quorvane2::AIEnemy& enemy) { enemy.SetLastTimeAttack(Engine::Time::Now() + 1000); }

    void StepUntilAttack(Quorvane2::AIEnemy& enemy) {
        ASSERT_TRUE(StepUntil([&] { return IsIn<Quorvane2::AIAttackState>(enemy); }));
    }

    void Stagger(Quorvane2::IDamageSource& source, Quorvane2::IDamageTaker& target, float seconds = 5) {
        Strike(source, target, {.staggerChance = 1, .staggerDuration = seconds});
    }

    int EnemyCount() { return Get<Quorvane2::AICollection>("enemies/kit/all").Count(); }
};

} // namespace Testing

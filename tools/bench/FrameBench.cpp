// Whole headless frames of a fight: so many enemies of all kinds, awake and after one hero.

#include <array>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "framework/Utils/SimpleMath.h"
#include "game/Collection/Collections.h"
#include "tests/support/Arena.h"

namespace {

using namespace Quorvane2;

constexpr std::array FightingKinds{"raider", "archer", "slime",       "skirmisher", "spider",      "shieldbearer",
                                   "gunner", "bomber", "cave_spider", "witch",      "slime_small", "brute"};

void FightFrame(benchmark::State& state) {
    Testing::Sandbox engine;
    Testing::Arena arena(engine);
    Player& hero = arena.SpawnHero();
    arena.AddStat("MaxHpFlat", 1e7f);
    const auto& enemies = engine.Get<AICollection>("enemies/kit/all");

    // Bombers spend themselves, so the crowd is topped up as it goes.
    int spawned = 0;
    const auto runFrame = [&] {
        while (enemies.Count() < state.range(0)) {
            const std::string config =
                fmt::format("enemies/{}/config", FightingKinds[spawned++ % FightingKinds.size()]);
            engine.Get<AIConfig>(config).aimToEnemyRange = 50; // The corners of the arena join in too.
            const Vec3 spot = SimpleMath::RandomOnCircleXZ() * EngineRandom().Range(3.0f, 10.0f);
            arena.SpawnEnemy(config, {.position = spot});
        }
        hero.SetHp(hero.MaxHp());
        hero.Warp({});
        engine.Step();
    };

    for (int frame = 0; frame < 300; ++frame) runFrame();
    for (auto _ : state) runFrame();

    int aiming = 0;
    for (const Ref<IAIEnemy>& enemy : enemies) aiming += enemy.As<AIEnemy>()->AimedEnemy() != nullptr;
    state.counters["after the hero"] = aiming;
    if (!hero.Alive() || !engine.TakeErrors().empty()) state.SkipWithError("the fight went wrong");
}
BENCHMARK(FightFrame)->Name("Frame")->Arg(50)->Arg(200)->Arg(800)->Iterations(900)->Unit(benchmark::kMillisecond);

} // namespace

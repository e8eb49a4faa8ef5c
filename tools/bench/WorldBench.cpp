/*
 * Times four engine workloads with Google Benchmark: moving triggers that scan around themselves,
 * a horde that asks for new paths, the first load of a level, and the meshing of its chunks. Three
 * of them set up their sandbox before the state loop, so that only frames or mesh builds are
 * timed. LoadLevel sets it up inside the loop, because there the start of the engine is itself the
 * thing measured.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>

#include "engine/Level/ChunkMeshes.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "tests/support/Sandbox.h"

namespace Engine {
namespace {

/// One frame in which each fighter steps aside and scans around itself. 200 of them share 60 x 60 m.
void MoveAndScan(benchmark::State& state) {
    Testing::Sandbox sandbox;
    sandbox.Load("fighter: {layer: Hitbox_2, CapsuleCollider: {radius: 0.4, isTrigger: true}}");
    // The side grows with the root of the count, which keeps the crowd as dense at any size: 800
    // fighters get 60 * sqrt(4) = 120 m. Each scan then meets about as many neighbours as with
    // 200.
    const float side = 60 * std::sqrt(float(state.range(0)) / 200);
    PlaceNoise dice;
    std::vector<std::pair<Transform*, Vec3>> fighters;
    for (int i = 0; i < state.range(0); ++i) {
        Transform& fighter = sandbox.Spawn("fighter").GetTransform();
        fighter.SetPosition({dice.Next(0, side), 0, dice.Next(0, side)});
        fighters.emplace_back(&fighter, AngleAxis(dice.Next(0, 360), Axis::Up) * Vec3(0, 0, 0.06f));
    }
    const LayerMask mask = LayerMask::Named({"Hitbox_2"});
    std::array<Collider*, 20> found{};
    const Rect field{0, 0, side, side};
    for (auto _ : state) {
        for (auto& [fighter, step] : fighters) {
            const Vec3 position = fighter->Position() + step;
            // The step turns only after the new position was taken from it, so a fighter stands
            // outside for one frame and is back on its former spot in the next.
            if (!field.Contains({position.x, position.z})) step = -step;
            fighter->SetPosition(position);
            benchmark::DoNotOptimize(Physics::OverlapSphere(position, 2, found, mask));
        }
        sandbox.Step();
    }
}
BENCHMARK(MoveAndScan)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

/// One frame of a horde that is sent after a running hero anew in every frame, across a brook and round props.
void ChaseOneHero(benchmark::State& state) {
    Testing::Sandbox sandbox;
    sandbox.Load("agent: {NavMeshAgent: {radius: 0.4, stoppingDistance: 1.5, acceleration: 30}}");
    sandbox.Spawn("levels/sunny_glade");
    PlaceNoise dice;
    const auto anywhere = [&] { return *NavMesh::SamplePosition({dice.Next(-30, 30), 0, dice.Next(-20, 20)}, 100); };
    std::vector<NavMeshAgent*> horde;
    // Runs one past the count, because the last agent becomes the hero and leaves the list. The
    // horde then has the full count and the hero never chases itself.
    for (int i = 0; i <= state.range(0); ++i) {
        horde.push_back(&sandbox.Spawn<NavMeshAgent>("agent"));
        horde.back()->Warp(anywhere());
    }
    NavMeshAgent& hero = *horde.back();
    horde.pop_back();
    hero.speed = 6;
    hero.avoidancePriority = 0;
    for (auto _ : state) {
        // The 2 lies above the template's stoppingDistance of 1.5, so the hero gets a new goal
        // before it would come to rest.
        if (hero.RemainingDistance() < 2) hero.SetDestination(anywhere());
        for (NavMeshAgent* agent : horde) agent->SetDestination(hero.GetTransform().Position());
        sandbox.Step();
    }
}
BENCHMARK(ChaseOneHero)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond);

/// From a fresh engine to the first answer of a level's colliders and navigation mesh.
void LoadLevel(benchmark::State& state) {
    for (auto _ : state) {
        Testing::Sandbox sandbox;
        sandbox.Spawn("levels/sunny_glade");
        benchmark::DoNotOptimize(NavMesh::SamplePosition({}, 10));
        benchmark::DoNotOptimize(Physics::Raycast(Axis::Up, Axis::Down, 10, LayerMask::All()));
    }
}
BENCHMARK(LoadLevel)->Unit(benchmark::kMillisecond);

/// What it costs when a chunk of scenery first comes into view.
void BuildChunk(benchmark::State& state) {
    Testing::Sandbox sandbox;
    const LevelGrid& grid = sandbox.Get<LevelAsset>("levels/sunny_glade/level").Grid();
    const std::vector<Vec2Int> chunks = grid.ChunksNearFloors(10);
    size_t built = 0;
    double triangles = 0;
    for (auto _ : state) {
        // Goes round the chunks in turn, so the time is an average over them and not that of a
        // single one.
        const ChunkMeshes meshes = BuildChunkMeshes(grid, chunks[built++ % chunks.size()]);
        // Three indices make a triangle. The sum runs over all iterations, and kAvgIterations
        // divides it by their number, so the counter reads as triangles per chunk.
        triangles += double(meshes.flat.indices.size() + meshes.tall.indices.size() + meshes.water.indices.size()) / 3;
    }
    state.counters["triangles"] = benchmark::Counter(triangles, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BuildChunk)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

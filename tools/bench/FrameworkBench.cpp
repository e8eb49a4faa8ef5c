/*
 * Times pooled objects in a crowd whose size is the benchmark's argument: a frame in which all of
 * them tick, and one spawn with its despawn.
 */
#include <benchmark/benchmark.h>

#include "framework/ObjectPooling/Pools.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace Velmora;

/// A world in which `count` pooled objects tick.
struct TickingCrowd : Testing::Sandbox {
    explicit TickingCrowd(std::int64_t count) {
        Load("mote: {PooledObjectCallback: {tick: true}, children: {Body: {}, Glow: {}}}");
        while (count-- > 0) Lend();
        // One frame before the timing, so that the work of starting the objects is not measured.
        Step();
    }

    Pools& SharedPools() { return Get<Pools>("shared/pools"); }
    SceneObject& Lend() { return SharedPools().Spawn(Get<SceneObject>("mote")); }
};

void TickingFrame(benchmark::State& state) {
    TickingCrowd crowd(state.range(0));
    for (auto _ : state) crowd.Step();
}
BENCHMARK(TickingFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

void PoolRoundTrip(benchmark::State& state) {
    TickingCrowd crowd(state.range(0));
    Pools& pools = crowd.SharedPools();
    const auto& mote = crowd.Get<SceneObject>("mote");
    // Each object goes back before the next is taken, so the crowd keeps its size.
    for (auto _ : state) pools.Despawn(pools.Spawn(mote));
}
BENCHMARK(PoolRoundTrip)->Arg(1000)->Unit(benchmark::kMicrosecond);

} // namespace

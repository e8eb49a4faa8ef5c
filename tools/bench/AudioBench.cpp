#include <benchmark/benchmark.h>

#include "engine/Audio/AudioClip.h"
#include "tests/support/Sandbox.h"

namespace Engine {
namespace {

/// What it takes, on the thread that makes it, to make a piece of music ready to be played.
void MakeMusic(benchmark::State& state, const char* name) {
    Testing::Sandbox sandbox;
    const AudioClip& piece = sandbox.Get<AudioClip>(name);
    for (auto _ : state) benchmark::DoNotOptimize(SynthesisePacked(piece));
    state.counters["seconds"] = piece.Length();
}
BENCHMARK_CAPTURE(MakeMusic, home, "sounds/music/home")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MakeMusic, forest, "sounds/music/forest")->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Engine

#include <benchmark/benchmark.h>

#include "engine/Render/Graphics.h"
#include "tests/support/Sandbox.h"
#include "tests/support/Screenshot.h"

namespace {

/// A whole frame at 1280 by 720, simulated, drawn and read back, at the quality level of the argument.
/// The aim is 30 frames a second and at most 150 draw calls, on a software device.
void DrawFiftyFigures(benchmark::State& state, const char* scene) {
    Testing::Sandbox sandbox;
    sandbox.LoadScene(scene);
    Engine::Graphics::SetQualityLevel(static_cast<int>(state.range()));
    sandbox.StepSeconds(1);
    Testing::Screenshot(); // compiles the shaders and uploads the meshes

    for (auto _ : state) {
        sandbox.Step();
        benchmark::DoNotOptimize(Testing::Screenshot());
    }
    state.counters["fps"] = {static_cast<double>(state.iterations()), benchmark::Counter::kIsRate};
    state.counters["draws"] = Engine::Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Engine::Graphics::Statistics().triangles;
    if (!sandbox.TakeErrors().empty()) state.SkipWithError("the frame logged errors");
}

void AtEveryQuality(benchmark::internal::Benchmark* cases) {
    cases->ArgName("quality")->DenseRange(0, 2)->MeasureProcessCPUTime()->UseRealTime()->MinTime(2)->Unit(
        benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(DrawFiftyFigures, fight, "scenes/showcase/crowd")->Apply(AtEveryQuality);
BENCHMARK_CAPTURE(DrawFiftyFigures, dialog, "scenes/showcase/crowd_with_dialog")->Apply(AtEveryQuality);

} // namespace

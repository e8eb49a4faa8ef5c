/*
 * Times the canvas on one sample page: a frame in which nothing changes, and a complete layout.
 * The first gathers the overlay's quads into a queue without drawing them.
 */
#include <benchmark/benchmark.h>

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Graphics.h"
#include "tests/support/Sandbox.h"

namespace {

using namespace Engine;

/// A whole frame of an inventory page on which nothing changes, up to where the device takes over.
void CanvasStillFrame(benchmark::State& state) {
    Testing::Sandbox sandbox;
    sandbox.Spawn("ui/samples/page");
    DrawQueue queue;
    const auto runFrame = [&] {
        sandbox.Step();
        queue.Begin(nullptr);
        Graphics::OnOverlay().Invoke(queue);
    };
    // The first frame has the new page to lay out, so it is run outside the timing.
    runFrame();
    for (auto _ : state) runFrame();
    state.counters["draws"] = static_cast<double>(queue.Quads().size());
    // Three indices make a triangle. The queue holds the last frame only.
    state.counters["triangles"] = static_cast<double>(queue.QuadIndices().size()) / 3;
}
BENCHMARK(CanvasStillFrame)->Unit(benchmark::kMicrosecond);

void CanvasWholeLayout(benchmark::State& state) {
    Testing::Sandbox sandbox;
    RectTransform& page = sandbox.Spawn<RectTransform>("ui/samples/page");
    for (auto _ : state) Layout::RebuildNow(page);
}
BENCHMARK(CanvasWholeLayout)->Unit(benchmark::kMicrosecond);

} // namespace

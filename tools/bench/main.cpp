// The benchmarks run with the game's heap: an allocator of other settings would time another program.

#include <benchmark/benchmark.h>

#include "engine/Core/HeapPolicy.h"

int main(int argc, char** argv) {
    Engine::HeapPolicy::Set();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

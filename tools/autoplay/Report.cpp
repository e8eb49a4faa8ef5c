/*
 * Turns the measurements of one mission into a single line of JSON. The frame times are reduced to
 * a median, a 99th percentile and a rate, while the memory, the quality level and the live objects
 * are read at the moment of the call. An infinite lowest health, which means that none was
 * recorded, is written as 0.
 */
#include "tools/autoplay/Report.h"

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <numeric>

#include <fmt/format.h>

#include "engine/Core/Object.h"
#include "engine/Render/Graphics.h"

namespace Autoplay {

namespace {

float Percentile(std::vector<float> values, std::size_t percent) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    // The division rounds down: of 10 values the 99th percentile is index 9 * 99 / 100 = 8, the
    // second largest.
    return values[(values.size() - 1) * percent / 100];
}

/// Of real time, over all of them.
double FramesPerSecond(const std::vector<float>& milliseconds) {
    const double total = std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0);
    return total > 0 ? 1000.0 * static_cast<double>(milliseconds.size()) / total : 0;
}

} // namespace

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes.
    return static_cast<double>(usage.ru_maxrss) / 1024;
}

void Report::Hash(float value) {
    // Works on the bits, so the order of the calls matters, and 0 and -0 differ.
    stateHash = (stateHash ^ std::bit_cast<std::uint32_t>(value)) * 0x100000001b3;
}

std::string Report::ToJson() const {
    // In the order of the Result enum, whose value is the index.
    constexpr const char* ResultNames[] = {"won", "lost", "stuck"};
    return fmt::format(
        R"({{"mission": {}, "threat": {}, "result": "{}", "frames": {}, "kills": {}, "deaths": {}, "lowest_hp": {:.0f}, )"
        R"("errors": {}, )"
        R"("frame_ms_median": {:.3f}, "frame_ms_p99": {:.3f}, "fps": {:.1f}, "quality": {}, "load_ms": {:.1f}, "live_objects": {}, )"
        R"("rss_mb": {:.1f}, "state_hash": "{:016x}"}})",
        mission, threat, ResultNames[static_cast<int>(result)], frameMs.size(), kills, deaths,
        std::isinf(lowestHp) ? 0.0f : std::max(lowestHp, 0.0f), errors, Percentile(frameMs, 50),
        Percentile(frameMs, 99), FramesPerSecond(frameMs), Engine::Graphics::QualityLevel(), loadMs,
        Engine::Lifetime::LiveObjects(), PeakMegabytes(), stateHash);
}

} // namespace Autoplay

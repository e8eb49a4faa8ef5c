/*
 * Measures, for each pixel, the squared distance to the nearest covered pixel and to the nearest
 * uncovered one, and subtracts the roots. Each of the two grids is transformed along its columns
 * and then along its rows, in time proportional to the number of pixels.
 */
#include "engine/Canvas/Text/DistanceField.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Finite, because subtracting two infinite heights in Crossing would give no number.
constexpr float Unreached = 1e12f;

/// The exact squared distance transform, one line at a time: every sample raises a parabola, and
/// the result is their lower envelope.
class ParabolaEnvelope {
public:
    explicit ParabolaEnvelope(std::size_t longestLine)
        : heights(longestLine), starts(longestLine + 1), apexes(longestLine) {}

    void Transform(float* line, std::ptrdiff_t stride, int length) {
        // Copied first, since the line is overwritten while later samples still need the old
        // heights.
        for (int i = 0; i < length; ++i) heights[i] = line[i * stride];
        Build(length);
        // The piece only moves forward, and the infinite start after the last one stops it.
        for (int i = 0, piece = 0; i < length; ++i) {
            while (starts[piece + 1] < static_cast<float>(i)) ++piece;
            const int offset = i - apexes[piece];
            line[i * stride] = heights[apexes[piece]] + static_cast<float>(offset * offset);
        }
    }

private:
    void Build(int length) {
        int last = 0;
        apexes[0] = 0;
        // No crossing lies at or below this, so the first parabola is never dropped.
        starts[0] = -INFINITY;
        for (int i = 1; i < length; ++i) {
            float crossing = Crossing(apexes[last], i);
            while (crossing <= starts[last]) crossing = Crossing(apexes[--last], i);
            apexes[++last] = i;
            starts[last] = crossing;
        }
        starts[last + 1] = INFINITY;
    }

    float Crossing(int left, int right) const {
        // Where both parabolas are equally high. Apexes at 0 and 4 with heights 0 and 8 cross at
        // (8 + 16) / 8 = 3. The indices must differ.
        return (heights[right] - heights[left] + static_cast<float>(right * right - left * left)) /
               static_cast<float>(2 * (right - left));
    }

    std::vector<float> heights;
    std::vector<float> starts;
    std::vector<int> apexes;
};

void SpreadSquaredDistances(std::vector<float>& grid, int width, int height) {
    ParabolaEnvelope envelope(std::max(width, height));
    // The rows add their squared offsets to what the columns left, which sums to the full squared
    // distance.
    for (int x = 0; x < width; ++x) envelope.Transform(&grid[x], width, height);
    for (int y = 0; y < height; ++y) envelope.Transform(&grid[static_cast<std::size_t>(y) * width], 1, width);
}

/// A partly covered pixel tells how far the edge lies from its centre.
float SquaredDistanceToCover(int cover) {
    // A cover of 51 is a fifth, so the edge lies 0.3 from the centre; from half cover up the gap
    // is 0.
    const float gap = std::max(0.0f, 0.5f - static_cast<float>(cover) / 255);
    return cover == 0 ? Unreached : gap * gap;
}

} // namespace

std::vector<float> SignedDistances(std::span<const std::uint8_t> coverage, int width) {
    const int height = static_cast<int>(coverage.size()) / width;
    std::vector<float> toInside(coverage.size());
    std::vector<float> toOutside(coverage.size());
    for (std::size_t i = 0; i < coverage.size(); ++i) {
        toInside[i] = SquaredDistanceToCover(coverage[i]);
        toOutside[i] = SquaredDistanceToCover(255 - coverage[i]);
    }
    SpreadSquaredDistances(toInside, width, height);
    SpreadSquaredDistances(toOutside, width, height);
    // At a cover of 51 this gives 0 - 0.3, just outside the edge.
    for (std::size_t i = 0; i < coverage.size(); ++i) toOutside[i] = std::sqrt(toOutside[i]) - std::sqrt(toInside[i]);
    return toOutside;
}

} // namespace Engine

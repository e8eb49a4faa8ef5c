/*
 * Turns what content writes about anchors, padding and alignment into numbers, and does the
 * rectangle arithmetic for boxes under a matrix and for stacking things clear of each other.
 * Fractions and heights grow upwards here, so a y of 1 is the top. The functions keep no state.
 */
#include "engine/Canvas/Placement.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(Alignment, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

namespace {

struct AnchorPreset {
    std::string_view name;
    Anchors anchors;
};

const AnchorPreset AnchorPresets[] = {
    {"TopLeft", {{0, 1}, {0, 1}}},
    {"Top", {{0.5f, 1}, {0.5f, 1}}},
    {"TopRight", {{1, 1}, {1, 1}}},
    {"Left", {{0, 0.5f}, {0, 0.5f}}},
    {"Center", {{0.5f, 0.5f}, {0.5f, 0.5f}}},
    {"Right", {{1, 0.5f}, {1, 0.5f}}},
    {"BottomLeft", {{0, 0}, {0, 0}}},
    {"Bottom", {{0.5f, 0}, {0.5f, 0}}},
    {"BottomRight", {{1, 0}, {1, 0}}},
    {"Fill", {{0, 0}, {1, 1}}},
    {"FillTop", {{0, 1}, {1, 1}}},
    {"FillMiddle", {{0, 0.5f}, {1, 0.5f}}},
    {"FillBottom", {{0, 0}, {1, 0}}},
    {"FillLeft", {{0, 0}, {0, 1}}},
    {"FillCenter", {{0.5f, 0}, {0.5f, 1}}},
    {"FillRight", {{1, 0}, {1, 1}}},
};

/// A list of two numbers stands for the same two twice.
Vec4 ReadTwoOrFour(const ContentNode& node, std::string_view expected) {
    if (!node.IsList() || (node.items.size() != 2 && node.items.size() != 4)) node.Expected(expected);
    Vec4 numbers;
    // The modulo repeats a pair: [8, 4] is read as 8, 4, 8, 4.
    for (int i = 0; i < 4; ++i) numbers[i] = static_cast<float>(node.items[i % node.items.size()].value->AsNumber());
    return numbers;
}

} // namespace

Vec2 AlignmentPoint(Alignment alignment) {
    // Relies on the enum being listed in rows of three from the top. Right is 5, so row 1 and
    // column 2, which gives (2, 1) / 2 = (1, 0.5).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vec2(column, 2 - row) / 2.0f;
}

void ReadContent(ContentReader&, const ContentNode& node, Anchors& anchors) {
    // Names are tried first; a node whose text matches none has to be a list of numbers.
    const auto preset = std::ranges::find(AnchorPresets, node.text, &AnchorPreset::name);
    if (preset != std::end(AnchorPresets)) {
        anchors = preset->anchors;
        return;
    }
    const Vec4 corners = ReadTwoOrFour(node, "an anchor such as TopLeft, Fill or FillTop, or 2 or 4 fractions");
    anchors = {{corners.x, corners.y}, {corners.z, corners.w}};
}

void ReadContent(ContentReader&, const ContentNode& node, Padding& padding) {
    const Vec4 sides =
        node.IsScalar() ? Vec4(static_cast<float>(node.AsNumber())) : ReadTwoOrFour(node, "1, 2 or 4 numbers");
    padding = {sides.x, sides.y, sides.z, sides.w};
}

Rect Transformed(const Rect& rect, const Mat4& matrix) {
    const Vec2 center = matrix * Vec4(rect.Center(), 0, 1);
    // Half the box's size is the sum of what both turned sides reach on each axis, and the
    // absolute values keep mirrored or turned sides from cancelling out. A 40 by 20 rectangle
    // turned by 90 degrees reaches (10, 20), so its box is 20 by 40.
    const Vec2 reach = (glm::abs(Vec2(matrix[0]) * rect.width) + glm::abs(Vec2(matrix[1]) * rect.height)) / 2.0f;
    return Rect::FromCorners(center - reach, center + reach);
}

float LiftClear(const Rect& rect, std::span<const Rect> placed, float maxLift) {
    float lift = 0;
    // Rising clear of one rectangle can run into another that was already checked, so passes
    // repeat until one changes nothing. Take a height of 10 at y 0, with others at 12 to 22 and 5
    // to 15, in that order: the first pass lifts it to 15, the second to 22.
    for (bool moved = true; moved && lift < maxLift;) {
        moved = false;
        for (const Rect& other : placed) {
            if (!Overlap({rect.x, rect.y + lift, rect.width, rect.height}, other)) continue;
            // Only a move higher counts, so this ends; one that rounding leaves in place is a touch, not an overlap.
            const float above = other.y + other.height - rect.y;
            if (above <= lift) continue;
            lift = above;
            moved = true;
        }
    }
    // With a limit of 20 the example above ends at 20 and still overlaps.
    return std::min(lift, maxLift);
}

} // namespace Engine

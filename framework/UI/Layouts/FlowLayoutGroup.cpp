/*
 * Lays children out in rows at their own sizes and sets the group's height to match. Arrange and
 * Update both run Flow, which places both axes in one pass. The cell size steers Measure and the
 * point where the first child starts, but not the wrapping.
 */
#include "framework/UI/Layouts/FlowLayoutGroup.h"

#include <algorithm>
#include <limits>

#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float FlowBottomRoom = 10;

} // namespace

ENGINE_TYPE(FlowLayoutGroup, LayoutGroup) {
    FIELD(cellSize);
    FIELD(spacing);
}

LayoutSize FlowLayoutGroup::Measure(int axis) {
    // Asks for a roughly square grid in width, 10 children giving 4 cells, and for a single row in
    // height.
    const int cells = axis == 0 ? CeilToInt(std::sqrt(LayoutChildren().size())) : 1;
    const float edges = padding.Total()[axis];
    return {.min = edges + cellSize[axis], .preferred = edges + LengthOfCells(axis, cells)};
}

int FlowLayoutGroup::CellsThatFit(int axis) const {
    const float pitch = cellSize[axis] + spacing[axis];
    // A pitch of 0 would divide by zero; Flow caps this result by the child count.
    if (pitch <= 0) return std::numeric_limits<int>::max();
    // n cells have n - 1 gaps, so one gap is added: 320 wide with cells of 100 and gaps of 10
    // gives 330 / 110 = 3. The 0.001 absorbs rounding.
    return std::max(1, FloorToInt((InnerSize()[axis] + spacing[axis] + 0.001f) / pitch));
}

float FlowLayoutGroup::LengthOfCells(int axis, int count) const {
    return static_cast<float>(count) * cellSize[axis] + static_cast<float>(count - 1) * spacing[axis];
}

void FlowLayoutGroup::Flow() {
    RectTransform& rect = GetRectTransform();
    const std::vector<RectTransform*> children = LayoutChildren();
    const int count = static_cast<int>(children.size());
    const int cellsPerMainAxis = CellsThatFit(0);
    const int columns = std::min(cellsPerMainAxis, count);
    const int rows = std::min(CellsThatFit(1), CeilToInt(static_cast<double>(count) / cellsPerMainAxis));
    const Vec2 start(StartOffset(0, LengthOfCells(0, columns)), StartOffset(1, LengthOfCells(1, rows)));

    float totalWidth = 0;
    float totalHeight = 0;
    // Afresh on every pass, or the last row's height would open a gap under the first row on the next.
    float lastMaxHeight = 0;
    for (int index = 0; index < count; ++index) {
        RectTransform& child = *children[index];
        PlaceChild(child, 0, start.x + totalWidth);
        PlaceChild(child, 1, start.y + totalHeight);
        totalWidth += child.Width() + spacing.x;
        lastMaxHeight = std::max(lastMaxHeight, child.Height());
        // Looks ahead to the next child: at width 300, with children of 90 and gaps of 10, the
        // third still fits (200 + 100) and the fourth wraps.
        if (index + 1 < count && totalWidth + children[index + 1]->Width() + spacing.x > rect.Width()) {
            totalHeight += lastMaxHeight + spacing.y;
            totalWidth = 0;
            lastMaxHeight = 0;
        }
    }
    const float height = totalHeight + (children.empty() ? 0 : children.front()->Height()) + FlowBottomRoom;
    // Flow runs in every Update, so an unchanged height is not written again.
    if (height != rect.Height()) rect.SetHeight(height);
}

} // namespace Velmora::inline UI

/*
 * Places children in rows of equal cells. `Shape` yields columns and rows, `LengthOf` turns either
 * into a length, and measuring and arranging both build on these. Without fixed columns the row
 * count follows from the width, so the width must be settled before the height is measured.
 */
#include "engine/Canvas/Layout/GridLayout.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(GridLayout, LayoutGroup) {
    FIELD(cellSize);
    FIELD(spacing);
    FIELD(columns);
}

LayoutSize GridLayout::Measure(int axis) {
    const float length = LengthOf(Shape(static_cast<int>(LayoutChildren().size()))[axis], axis) + padding.Total()[axis];
    return {length, length};
}

void GridLayout::Arrange(int axis) {
    const std::vector<RectTransform*> children = LayoutChildren();
    const Vec2Int shape = Shape(static_cast<int>(children.size()));
    const float start = StartOffset(axis, LengthOf(shape[axis], axis));
    for (int index = 0; RectTransform * child : children) {
        const Vec2 cell(index % shape.x, index / shape.x);
        child->DrivePlace(axis, start + (cell * (cellSize + spacing))[axis], cellSize[axis]);
        ++index;
    }
}

void GridLayout::Validate(Validation& check) const {
    LayoutGroup::Validate(check);
    check.Require(cellSize.x + spacing.x > 0, "cellSize", "must be above 0");
}

Vec2Int GridLayout::Shape(int children) const {
    // Without this, the clamp below would have an upper bound of 0 under its lower bound of 1.
    if (children == 0) return {0, 0};
    // A width of 320 with cells of 100 and gaps of 10 gives 330 / 110, so 3 columns. The small
    // extra keeps rounding from losing the last one.
    const int fitting = FloorToInt((InnerSize().x + spacing.x + 0.001f) / (cellSize.x + spacing.x));
    const int across = Clamp(columns > 0 ? columns : fitting, 1, children);
    return {across, (children + across - 1) / across};
}

float GridLayout::LengthOf(int cells, int axis) const {
    return std::max(0.0f, static_cast<float>(cells) * (cellSize + spacing)[axis] - spacing[axis]);
}

} // namespace Engine

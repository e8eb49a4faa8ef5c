#pragma once

#include "engine/Canvas/Layout/LayoutGroup.h"
#include "framework/Namespaces.h"

namespace Velmora::inline UI {

/// Places its children left to right at their own sizes, wraps them into rows, and makes itself as high as that is.
class FlowLayoutGroup : public LayoutGroup {
public:
    FlowLayoutGroup() : LayoutGroup({.update = true}) {}

    Vec2 CellSize() const { return cellSize; }
    void SetCellSize(Vec2 value) { cellSize = value; }
    Vec2 Spacing() const { return spacing; }
    void SetSpacing(Vec2 value) { spacing = value; }

    LayoutSize Measure(int axis) override;
    void Arrange(int /*axis*/) override { Flow(); }

protected:
    void Update() override { Flow(); }

private:
    DESCRIBED(FlowLayoutGroup);

    void Flow();

    /// How many cells fit along an axis; at least 1.
    int CellsThatFit(int axis) const;
    float LengthOfCells(int axis, int count) const;

    Vec2 cellSize{100, 100}; ///< Only for measuring and aligning.
    Vec2 spacing{0, 0};
};

} // namespace Velmora::inline UI

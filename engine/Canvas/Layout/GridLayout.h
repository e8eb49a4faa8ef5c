#pragma once

#include "engine/Canvas/Layout/LayoutGroup.h"

namespace Engine {

/// Gives its children one size and fills rows with them, from the top left.
class GridLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(GridLayout);

    /// The columns and rows that so many children take up.
    Vec2Int Shape(int children) const;
    float LengthOf(int cells, int axis) const;

    Vec2 cellSize{100};
    Vec2 spacing;
    int columns = 0; ///< 0 for as many as fit.
};

} // namespace Engine

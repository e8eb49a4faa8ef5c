#pragma once

#include "engine/Canvas/Layout/LayoutGroup.h"

namespace Engine {

/// Lines its children up. Each keeps the size it was given. Where that is 0 it takes, along the line, what its content
/// wants and its flexible share of the rest; and across the line, all the room there is.
class StackLayout : public LayoutGroup {
public:
    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit StackLayout(int axis) : lineAxis(axis) {}

private:
    DESCRIBED(StackLayout);

    void ArrangeAlong();
    void ArrangeAcross();

    int lineAxis;
    float spacing = 0;
    bool share = false; ///< Children without a size divide the line equally, whatever they hold.
};

/// From left to right.
class RowLayout : public StackLayout {
public:
    RowLayout() : StackLayout(0) {}
};

/// From top to bottom.
class ColumnLayout : public StackLayout {
public:
    ColumnLayout() : StackLayout(1) {}
};

} // namespace Engine

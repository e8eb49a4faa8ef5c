#pragma once

#include <vector>

#include "engine/Canvas/Widget.h"

namespace Engine {

/// Places its active children. A subclass says how in `Arrange`, and what room it wants in `Measure`.
class LayoutGroup : public Widget {
public:
    /// Runs for the width, axis 0, and then for the height.
    virtual void Arrange(int axis) = 0;

protected:
    using Widget::Widget;

    void OnChildrenChanged() override { SetLayoutDirty(); }

    /// Its active children in order, but for those that a `LayoutElement` takes out.
    std::vector<RectTransform*> LayoutChildren() const;

    /// Its own size without the padding.
    Vec2 InnerSize() const { return GetRectTransform().Size() - padding.Total(); }

    /// How far from the left or top edge something `length` long starts, by the padding and the alignment.
    float StartOffset(int axis, float length) const;

    /// Puts a child's left or top edge that far from its own, and leaves the child's size as it is.
    static void PlaceChild(RectTransform& child, int axis, float offset) {
        child.DrivePlace(axis, offset, child.Size()[axis]);
    }

    Padding padding;
    Alignment align = Alignment::TopLeft;

private:
    DESCRIBED(LayoutGroup);
};

/// Tells the layouts about its rectangle.
class LayoutElement : public Widget {
public:
    bool Ignored() const { return ignore; }
    LayoutSize Measure(int axis) override { return {.min = minSize[axis], .flexible = flexible}; }

private:
    DESCRIBED(LayoutElement);

    bool ignore = false; ///< Its parent's group leaves it where it is.
    float flexible = 0;  ///< Its share of the room left over in a row or column.
    Vec2 minSize;
};

enum class FitAxes { Both, Width, Height };

/// Makes its rectangle as large as its text, picture or laid-out children want to be.
class SizeFitter : public Widget {
public:
    bool Fits(int axis) const { return fit != (axis == 0 ? FitAxes::Height : FitAxes::Width); }

private:
    DESCRIBED(SizeFitter);

    FitAxes fit = FitAxes::Both;
};

} // namespace Engine

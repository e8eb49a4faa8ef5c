#pragma once

#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Canvas/Scrolling/ScrollView.h"

namespace Engine {

/// The part of a `RecyclingList` that does not depend on its items. It sizes its content, which is an empty child.
class RecyclingView : public ScrollView, public CellRecycler {
public:
    /// Refills the cells in view.
    void Refresh() { ShowVisible(true); }

    /// Stops, with that item at the start of the view, or as near as the list's end allows.
    void JumpTo(int index);

protected:
    /// A cell's length along the list. Across it, cells are stretched.
    virtual float CellSize() const = 0;

    void LateUpdate() override;

private:
    DESCRIBED(RecyclingView);

    /// What the cells were last placed for.
    struct Window {
        float offset = 0;
        Vec2 size;

        bool operator==(const Window&) const = default;
    };

    void Position(RecycledCell& cell) override;
    void ShowVisible(bool refill);
    void SizeContent();
    void ScrollBy(float distance);

    int ListAxis() const { return vertical ? 1 : 0; }
    float Stride() const { return std::max(CellSize() + spacing, 1.0f); }
    float Lead() const { return vertical ? padding.top : padding.left; }
    Window CurrentWindow() const;

    float spacing = 0;
    Padding padding;

    Window shownWindow;
};

/// A scrolling list that has cells only for the items in view. A subclass gives `CellTemplate`, whose root has a
/// `ListCell<Item>`, and `CellSize`.
template <class Item>
using RecyclingList = ViewOfItems<Item, RecyclingView>;

} // namespace Engine

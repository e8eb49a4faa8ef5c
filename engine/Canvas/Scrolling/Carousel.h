#pragma once

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Canvas/Scrolling/Cells.h"
#include "engine/Core/Signal.h"
#include "engine/Math/Curve.h"

namespace Engine {

/// The part of a `Carousel` that does not depend on its items. Its cells are its children, and it runs on unscaled
/// time.
class CarouselView : public Clipper, public CellRecycler, public IDragHandler, public IWheelHandler {
public:
    CarouselView() : Clipper({.lateUpdate = true}) {}

    /// The index that is in the middle; between two, a fraction.
    float ScrollPosition() const { return position; }

    /// Both are clamped to the items, and announce nothing.
    void JumpTo(int index);
    void ScrollTo(int index, float seconds, Ease ease = Ease::OutCubic);

    /// Raised when the player lets go, or turns the wheel, with the index that it will come to rest on.
    Signal<int>& OnSelectionChanged() { return selectionChanged; }

    /// Refills the cells in view.
    void Refresh();

    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

    bool TakesTouches() const override { return true; }
    void Validate(Validation& check) const override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    DESCRIBED(CarouselView);

    struct Glide {
        float from = 0;
        int to = 0;
        float seconds = 0;
        Ease ease = Ease::Linear;
        float elapsed = 0;
    };

    void Position(RecycledCell& cell) override;
    void MoveTo(float newPosition, bool refill = false);
    void Select(int index);
    int Nearest(float place) const { return Clamp(RoundToInt(place), 0, std::max(ItemCount() - 1, 0)); }

    float cellInterval = 0.33f; ///< From one cell to the next, in widths of the view.

    Signal<int> selectionChanged;
    float position = 0;
    float lastPosition = 0;
    float speed = 0; ///< In cells a second.
    float shownWidth = 0;
    std::optional<int> draggingPointer;
    std::optional<Glide> glide;
};

/// A row of items that is dragged sideways and comes to rest with one of them in the middle. A subclass gives
/// `CellTemplate`, whose root has a `ListCell<Item>`; cells find what they share with `GetComponentInParent`.
template <class Item>
using Carousel = ViewOfItems<Item, CarouselView>;

} // namespace Engine

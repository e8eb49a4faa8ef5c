/*
 * Scrolls a row of cells by one fractional position counted in items, where 1.5 is halfway between
 * items 1 and 2. Dragging, the wheel and calls from code all end in one method that stores the
 * position and has the visible cells shown. A drag writes the position directly, while a glide is
 * advanced late in each frame until it lands on an item. Starting a drag stops a glide, and
 * letting go starts one towards the nearest item.
 */
#include "engine/Canvas/Scrolling/Carousel.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(CarouselView, Clipper) {
    FIELD(cellInterval);
}

namespace {

constexpr float SnapSeconds = 0.3f;
constexpr float FlingSeconds = 0.15f; ///< A fling carries it as far as it would go in this time.
constexpr float FollowBeyondEnds = 0.3f;

} // namespace

void CarouselView::JumpTo(int index) {
    glide.reset();
    MoveTo(static_cast<float>(Nearest(static_cast<float>(index))));
}

void CarouselView::ScrollTo(int index, float seconds, Ease ease) {
    if (seconds <= 0) return JumpTo(index);
    // Starts from the position of this moment, so replacing a running glide causes no jump.
    glide = Glide{position, Nearest(static_cast<float>(index)), seconds, ease};
}

void CarouselView::Refresh() {
    // Items may have been removed. The position is corrected only when neither a finger nor a
    // glide is moving it.
    const bool pastLastItem = !draggingPointer && !glide && position > static_cast<float>(ItemCount() - 1);
    MoveTo(pastLastItem ? static_cast<float>(Nearest(position)) : position, true);
}

void CarouselView::OnBeginDrag(const PointerData& pointer) {
    if (draggingPointer) return;
    draggingPointer = pointer.pointerId;
    glide.reset();
    lastPosition = position;
    speed = 0;
}

void CarouselView::OnDrag(const PointerData& pointer) {
    const float pixelsPerCell = GetRectTransform().ScreenRect().width * cellInterval;
    if (draggingPointer != pointer.pointerId || pixelsPerCell <= 0) return;
    // A cell takes up cellInterval of the view's width: at 800 pixels and 0.5, that is 400 pixels.
    // Moving the finger 100 to the left adds 0.25.
    const float wanted = position - pointer.delta.x / pixelsPerCell;
    const bool beyondEnds = wanted < 0 || wanted > static_cast<float>(ItemCount() - 1);
    MoveTo(beyondEnds ? Lerp(position, wanted, FollowBeyondEnds) : wanted);
}

void CarouselView::OnEndDrag(const PointerData& pointer) {
    if (draggingPointer != pointer.pointerId) return;
    draggingPointer.reset();
    // At 2 items a second the fling adds 0.3, so letting go at 1.3 selects item 2. The clamp holds
    // even a fast fling to half an item.
    Select(Nearest(position + Clamp(speed * FlingSeconds, -0.5f, 0.5f)));
}

void CarouselView::OnWheel(float notches) {
    // Counts from the target of a running glide, so quick notches add up instead of being
    // swallowed by the one in progress.
    if (!draggingPointer) Select(Nearest((glide ? static_cast<float>(glide->to) : position) - Sign(notches)));
}

void CarouselView::Validate(Validation& check) const {
    Clipper::Validate(check);
    check.Require(cellInterval > 0, "cellInterval", "must be above 0");
}

void CarouselView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (draggingPointer && deltaTime > 0) {
        // Averaged with the earlier speed, so one uneven frame does not decide the fling: from
        // rest, 0.1 items in 0.02 seconds is 5 a second and counts as 2.5.
        speed = Lerp(speed, (position - std::exchange(lastPosition, position)) / deltaTime, 0.5f);
    } else if (glide) {
        glide->elapsed += deltaTime;
        // A copy, because JumpTo clears the glide.
        const Glide now = *glide;
        if (now.elapsed >= now.seconds) return JumpTo(now.to);
        MoveTo(LerpUnclamped(now.from, static_cast<float>(now.to), Eased(now.ease, now.elapsed / now.seconds)));
    } else if (shownWidth != GetRectTransform().Width()) {
        // Cells depend on the width of the view, so a resize while at rest places them anew.
        MoveTo(position);
    }
}

void CarouselView::OnDisable() {
    Clipper::OnDisable();
    // The router does not call a disabled handler, so the end of this drag would be missed and the
    // finger kept, and later drags would be refused.
    if (std::exchange(draggingPointer, std::nullopt)) ScrollTo(Nearest(position), SnapSeconds);
}

void CarouselView::Position(RecycledCell& cell) {
    // 0.5 is the middle of the view: item 2 at position 1.5 with an interval of 0.5 lands at 0.75.
    cell.UpdatePosition(0.5f + (static_cast<float>(cell.Index()) - position) * cellInterval);
}

void CarouselView::MoveTo(float newPosition, bool refill) {
    position = newPosition;
    shownWidth = GetRectTransform().Width();
    // Half the view in cells, plus half a cell so that partly visible ones count. An interval of
    // 0.5 gives 1.5, so position 3 shows cells 2 to 4.
    const float reach = 0.5f / cellInterval + 0.5f;
    ShowCells(GetRectTransform(), CeilToInt(position - reach), FloorToInt(position + reach), refill);
}

void CarouselView::Select(int index) {
    if (ItemCount() == 0) return;
    ScrollTo(index, SnapSeconds);
    // Listeners hear of the choice as the glide starts, not when it arrives. Scrolling or jumping
    // by code does not come through here and tells them nothing.
    selectionChanged.Invoke(index);
}

} // namespace Engine

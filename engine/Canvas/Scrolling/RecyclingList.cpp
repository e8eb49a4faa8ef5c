/*
 * Turns the scroll offset into a range of item indices and has cells only for those. The content
 * is sized for the whole list, so the scroll limits hold as if all items had cells. LateUpdate
 * scrolls first, then places cells again if the window differs from the one last shown.
 */
#include "engine/Canvas/Scrolling/RecyclingList.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(RecyclingView, ScrollView) {
    FIELD(spacing);
    FIELD(padding);
    METHOD(JumpTo);
}

void RecyclingView::JumpTo(int index) {
    // Sized first, because ScrollBy clamps against the content's current length.
    SizeContent();
    StopMovement();
    ScrollBy(static_cast<float>(index) * Stride() - CurrentWindow().offset);
    ShowVisible(false);
}

void RecyclingView::LateUpdate() {
    ScrollView::LateUpdate();
    if (CurrentWindow() != shownWindow) ShowVisible(false);
}

void RecyclingView::Position(RecycledCell& cell) {
    const int along = ListAxis();
    const float start = Lead() + static_cast<float>(cell.Index()) * Stride();
    RectTransform& rect = RectTransform::Of(cell);
    rect.DrivePlace(along, start, CellSize());
    rect.DrivePlace(1 - along, vertical ? padding.left : padding.top, (content->Size() - padding.Total())[1 - along]);
    cell.UpdatePosition((start + CellSize() / 2 - shownWindow.offset) / std::max(shownWindow.size[along], 1.0f));
}

void RecyclingView::ShowVisible(bool refill) {
    SizeContent();
    // A shorter list may end before the present offset; a step of 0 clamps it back.
    if (refill) ScrollBy(0);
    // Set before ShowCells, since Position measures each cell against it.
    shownWindow = CurrentWindow();
    const float start = shownWindow.offset - Lead();
    const float end = start + shownWindow.size[ListAxis()];
    // With a stride of 50, a start of 120 and an end of 320, items 2 to 6 are shown.
    ShowCells(*content, FloorToInt(start / Stride()), CeilToInt(end / Stride()) - 1, refill);
}

void RecyclingView::SizeContent() {
    const float length = static_cast<float>(ItemCount()) * Stride() - spacing + padding.Total()[ListAxis()];
    content->SetAnchors(vertical ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}});
    // Pinned by its top left corner, the content has an anchored position of 0 at the list's
    // start, which CurrentWindow relies on.
    content->SetPivot({0, 1});
    content->SetSizeDelta(vertical ? Vec2(0, length) : Vec2(length, 0));
}

void RecyclingView::ScrollBy(float distance) {
    const Vec2 step = vertical ? Vec2(0, distance) : Vec2(-distance, 0);
    content->SetAnchoredPosition(WithinEnds(content->AnchoredPosition() + step));
}

RecyclingView::Window RecyclingView::CurrentWindow() const {
    const Vec2 position = content->AnchoredPosition();
    return {vertical ? position.y : -position.x, Viewport().Size()};
}

} // namespace Engine

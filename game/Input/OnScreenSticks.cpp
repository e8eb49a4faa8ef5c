/*
 * Moves a knob with one finger and sends its offset to a control as a vector. OnPointerDown takes
 * the finger and calls BeginInteraction, where a subclass sets the point that offsets are measured
 * from. MoveStick clamps and sends the offset, and Release recentres the knob and sends zero.
 */
#include "game/Input/OnScreenSticks.h"

#include "engine/Canvas/RectTransform.h"
#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(OnScreenStick, OnScreenControl) {
    FIELD(movementRange);
    FIELD(parentRect).Required();
    FIELD(handleRect).Required();
    METHOD(Release);
}

void OnScreenStick::Validate(Validation& check) const {
    OnScreenControl::Validate(check);
    // MoveStick divides by this range.
    check.Require(movementRange > 0, "movementRange", "must be above 0");
}

void OnScreenStick::OnCreate() {
    OnScreenControl::OnCreate();
    // The laid-out position is the knob's rest point: MoveStick adds offsets to it and Release
    // returns to it.
    _startPos = handleRect->AnchoredPosition();
}

void OnScreenStick::OnDisable() {
    OnScreenControl::OnDisable();
    Release();
}

void OnScreenStick::OnPointerDown(const PointerData& pointer) {
    if (_dragging) return;
    _forceRelease = false;
    _dragging = true;
    _pointerId = pointer.pointerId;
    BeginInteraction(pointer.position);
}

void OnScreenStick::OnDrag(const PointerData& pointer) {
    if (_forceRelease) return;
    // A drag without a press takes the stick too, but after Release the check above blocks this
    // until a new press.
    if (!_dragging) OnPointerDown(pointer);
    if (pointer.pointerId == _pointerId) MoveStick(pointer.position);
}

void OnScreenStick::OnPointerUp(const PointerData& pointer) {
    if (pointer.pointerId == _pointerId) Release();
}

void OnScreenStick::Release() {
    _pointerDownPos = _startPos;
    if (handleRect) handleRect->SetAnchoredPosition(_startPos);
    SendValueToControl(Vec2(0));
    _dragging = false;
    _forceRelease = true;
}

void OnScreenStick::MoveStick(Vec2 screen) {
    const Vec2 local = parentRect->ScreenToLocal(screen).value_or(Vec2(0));
    // With a range of 50, a finger 30 to the right sends (0.6, 0), and one 80 to the right is held
    // at 50 and sends (1, 0).
    const Vec2 offset = ClampLength(local - _pointerDownPos, movementRange);
    handleRect->SetAnchoredPosition(_startPos + offset);
    SendValueToControl(offset / movementRange);
}

ENGINE_TYPE(OnScreenFixedStick, OnScreenStick) {}

void OnScreenFixedStick::BeginInteraction(Vec2 screen) {
    _pointerDownPos = Vec2(0);
    MoveStick(screen);
}

ENGINE_TYPE(OnScreenFloatingStick, OnScreenStick) {
    FIELD(baseRect).Required();
}

void OnScreenFloatingStick::OnCreate() {
    OnScreenStick::OnCreate();
    parentRect->GetSceneObject().SetActive(false);
}

void OnScreenFloatingStick::BeginInteraction(Vec2 screen) {
    const std::optional<Vec2> local = baseRect->ScreenToLocal(screen);
    const Vec2 size = baseRect->Size();
    // Shifts the point from the pivot to the anchor: with size 400, pivot 0.5, anchor 0 and local
    // 50, the result is 200 + 50 - 0 = 250.
    parentRect->SetAnchoredPosition(local ? size * baseRect->Pivot() + *local - size * parentRect->AnchorMax()
                                          : Vec2(0));
    parentRect->GetSceneObject().SetActive(true);
    // Measured after the base has moved, so the touch alone gives no deflection.
    _pointerDownPos = parentRect->ScreenToLocal(screen).value_or(Vec2(0));
}

void OnScreenFloatingStick::Release() {
    if (parentRect) parentRect->GetSceneObject().SetActive(false);
    OnScreenStick::Release();
}

} // namespace Quorvane2::inline Inputs

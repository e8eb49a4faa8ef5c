/*
 * Moves the content by setting its anchored position, within limits that Travel works out from the
 * sizes, anchors and pivot. Dragging places the content directly while LateUpdate measures its
 * velocity; once the drag ends, LateUpdate spends that velocity on coasting, or springs the
 * content back if it lies past an end. The wheel and the setters place it at once and clear the
 * velocity.
 */
#include "engine/Canvas/Scrolling/ScrollView.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(ScrollView, Clipper) {
    FIELD(content);
    FIELD(horizontal);
    FIELD(vertical);
    FIELD(elastic);
    FIELD(inertia);
    METHOD(ScrollToTop);
}

namespace {

constexpr float SpeedKeptAfterASecond = 0.08f;
constexpr float RestingSpeed = 4;
constexpr float SpringSeconds = 0.09f;
constexpr float SpeedFollowRate = 20; ///< How fast a fling's speed follows the finger's, per second.
constexpr float UnitsPerNotch = 80;

/// How far the content follows a pull beyond its end: less and less, and never by the whole view.
float Resisted(float pull, float viewLength) {
    // In a view of 200, a pull of 100 moves the content 50 / 1.25 = 40.
    return viewLength > 0 ? pull * 0.5f / (1 + std::abs(pull) * 0.5f / viewLength) : 0;
}

} // namespace

Vec2 ScrollView::NormalizedPosition() const {
    const Rect travel = Travel();
    // Measured back from the maximum, because the content moves left and down as the view travels
    // right and up over it.
    const Vec2 travelled = travel.Max() - content->AnchoredPosition();
    return {travel.width > 0 ? travelled.x / travel.width : 0, travel.height > 0 ? travelled.y / travel.height : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    const Rect travel = Travel();
    // Not clamped: a value outside 0 to 1 puts the content past an end, and LateUpdate then brings
    // it back.
    content->SetAnchoredPosition(travel.Max() - travel.Size() * position);
    StopMovement();
}

void ScrollView::ScrollToTop() {
    SetNormalizedPosition({0, 1});
}

void ScrollView::ScrollTo(Vec2 position) {
    StopMovement();
    content->SetAnchoredPosition(WithinEnds(position));
}

void ScrollView::OnBeginDrag(const PointerData& pointer) {
    // Taking off the delta gives the place before this movement, so the first step of the drag is
    // not lost.
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position - pointer.delta);
    // The first pointer keeps the drag; others are ignored until it ends.
    if (drag || !point) return;
    lastPosition = content->AnchoredPosition();
    drag = Drag{pointer.pointerId, *point, lastPosition};
}

void ScrollView::OnDrag(const PointerData& pointer) {
    const std::optional<Vec2> point = Viewport().ScreenToLocal(pointer.position);
    if (!drag || drag->pointerId != pointer.pointerId || !point) return;
    // Worked out from the start of the drag, not from the last position, so resistance does not
    // build up and the content returns with the finger.
    const Vec2 wanted = drag->contentStart + (*point - drag->pointerStart) * MovingAxes();
    Vec2 position = WithinEnds(wanted);
    for (int axis = 0; elastic && axis < 2; ++axis) {
        position[axis] += Resisted(wanted[axis] - position[axis], Viewport().Size()[axis]);
    }
    content->SetAnchoredPosition(position);
}

void ScrollView::OnEndDrag(const PointerData& pointer) {
    if (drag && drag->pointerId == pointer.pointerId) drag.reset();
}

void ScrollView::OnWheel(float notches) {
    // A positive notch lowers the content in a vertical view, which brings its top nearer.
    const Vec2 step = (vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * UnitsPerNotch;
    content->SetAnchoredPosition(WithinEnds(content->AnchoredPosition() + step));
    StopMovement();
}

void ScrollView::Validate(Validation& check) const {
    Clipper::Validate(check);
    // Viewport is the content's parent, so the content cannot be the view itself.
    check.Require(content && content.Get() != &GetTransform() && content->IsChildOf(GetTransform()), "content",
                  "must be a rectangle below the view");
}

void ScrollView::LateUpdate() {
    const float deltaTime = Time::UnscaledDeltaTime();
    if (deltaTime <= 0) return;
    const Vec2 position = content->AnchoredPosition();
    if (drag) {
        // Smoothed over several frames, so one uneven frame does not decide the fling. At 60
        // frames a second, each frame closes a third of the gap.
        velocity =
            Lerp(velocity, (position - std::exchange(lastPosition, position)) / deltaTime, deltaTime * SpeedFollowRate);
        return;
    }
    const Vec2 rest = WithinEnds(position);
    // At rest nothing is written to the content.
    if (rest == position && velocity == Vec2(0)) return;
    const Vec2 moved{Coast(0, position.x, rest.x, deltaTime), Coast(1, position.y, rest.y, deltaTime)};
    content->SetAnchoredPosition(elastic ? moved : WithinEnds(moved));
}

void ScrollView::OnDisable() {
    Clipper::OnDisable();
    drag.reset();
    StopMovement();
}

Vec2 ScrollView::WithinEnds(Vec2 position) const {
    const Rect travel = Travel();
    const Vec2 clamped = glm::clamp(position, travel.Min(), travel.Max());
    // An axis that does not scroll keeps its position, even outside the limits.
    return {horizontal ? clamped.x : position.x, vertical ? clamped.y : position.y};
}

Rect ScrollView::Travel() const {
    const Rect& view = Viewport().LocalRect();
    // Content smaller than the view counts as large as the view, which shrinks its travel to a
    // point.
    const Vec2 size = glm::max(content->Size() * Vec2(content->LocalScale()), view.Size());
    const Vec2 anchorPoint =
        view.Min() + view.Size() * glm::mix(content->AnchorMin(), content->AnchorMax(), content->Pivot());
    // For a view 100 high and content 300 high, with anchors and pivot at the top, this is 300 -
    // 100 = 200. The travel then runs from 0, which shows the top, to 200, which shows the bottom.
    const Vec2 atBottomLeft = view.Min() + size * content->Pivot() - anchorPoint;
    return Rect::FromCorners(atBottomLeft - (size - view.Size()), atBottomLeft);
}

float ScrollView::Coast(int axis, float position, float restingPlace, float deltaTime) {
    float& speed = velocity[axis];
    if (position != restingPlace) {
        // SmoothDamp also updates the speed, so a fling that crosses an end flows into the spring.
        const float sprung = SmoothDamp(position, restingPlace, speed, SpringSeconds, deltaTime);
        // The spring only nears its goal; within 0.1 it is put there exactly, so that LateUpdate
        // can find it at rest.
        if (std::abs(sprung - restingPlace) > 0.1f) return sprung;
        speed = 0;
        return restingPlace;
    }
    // The power makes the slowing independent of the frame rate: two half seconds keep as much
    // speed as one whole second.
    speed *= std::pow(SpeedKeptAfterASecond, deltaTime);
    if (!inertia || std::abs(speed) < RestingSpeed) speed = 0;
    return position + speed * deltaTime;
}

} // namespace Engine

/*
 * Keeps each rectangle's local position and size in step with its anchors, pivot and parent.
 * Setters change the inputs and then resolve, which stores the new rectangle and passes a change
 * of it on to the children. Two size deltas are kept: the one asked for, and the one in force,
 * which layouts may drive without losing the first. Changes of size also mark the layouts that
 * have to run again.
 */
#include "engine/Canvas/RectTransform.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(RectTransform, Transform) {
    FIELD(anchor);
    FIELD(pivot);
    FIELD(at);
    FIELD(size);
    FIELD(margin);
    METHOD(SetAnchoredPosition);
    type.Shorthand("anchor");
}

RectTransform& RectTransform::Of(const Component& component) {
    if (auto* found = dynamic_cast<RectTransform*>(&component.GetTransform())) return *found;
    throw std::logic_error(component.ToString() + " needs a RectTransform");
}

void RectTransform::SetAnchors(const Anchors& anchors) {
    // An unset pivot follows the middle of the anchors, so it is fixed before they change. Going
    // from TopLeft to Fill would otherwise move it from (0, 1) to (0.5, 0.5).
    pivot = Pivot();
    anchor = anchors;
    Resolve();
}

void RectTransform::SetPivot(Vec2 fraction) {
    pivot = fraction;
    Resolve();
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    at = position;
    Resolve();
}

void RectTransform::SetSizeDelta(Vec2 delta) {
    // Both are compared: a layout may have driven the size in force away from the one asked for,
    // and setting the old value again must then still take effect.
    if (size == delta && sizeDelta == delta) return;
    size = sizeDelta = delta;
    Resolve();
    Layout::MarkDirty(*this);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // The reverse of OffsetMin, and it needs the size delta set just before. From (10, 10) to
    // (-10, -10) with a central pivot, the delta is -20 and the position 10 - 10 = 0.
    SetAnchoredPosition(min + sizeDelta * Pivot());
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = rect.Min();
    const Vec2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screen) const {
    const Mat4& toScreen = LocalToWorld();
    const glm::mat2 axes{Vec2(toScreen[0]), Vec2(toScreen[1])};
    // Flat axes have no inverse, so there is no local point, and a flat rectangle contains none.
    if (std::abs(glm::determinant(axes)) < TinyLength * TinyLength) return std::nullopt;
    return glm::inverse(axes) * (screen - Vec2(toScreen[3]));
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    const std::optional<Vec2> local = ScreenToLocal(screen);
    return local && rect.Contains(*local);
}

void RectTransform::DriveSize(int axis, float length) {
    // Only the size in force changes. In an anchor area 200 wide, a length of 150 gives a delta of
    // -50.
    sizeDelta[axis] = length - AnchorArea().Size()[axis];
    Resolve();
}

void RectTransform::DrivePlace(int axis, float inset, float length) {
    pivot = Pivot();
    anchor = {{0, 1}, {0, 1}};
    // Position is measured to the pivot, and y is up while the inset counts down. An inset of 20
    // and a length of 100 with a central pivot give 70 across, or -70 downwards.
    at[axis] = axis == 0 ? inset + length * pivot->x : -inset - length * (1 - pivot->y);
    DriveSize(axis, length);
}

void RectTransform::OnAssetLoaded() {
    // Has to come before the copy, since margins shrink the size of a stretched axis.
    ApplyMargin();
    sizeDelta = size;
    Resolve();
}

void RectTransform::OnEnable() {
    Resolve();
    Layout::MarkDirty(*this);
}

void RectTransform::OnDisable() {
    Layout::MarkDirty(*this);
}

void RectTransform::OnPositionSet() {
    at = Vec2(LocalPosition()) - AnchorPoint();
}

void RectTransform::ApplyMargin() {
    const Vec2 low{margin.left, margin.bottom};
    const Vec2 high{margin.right, margin.top};
    for (int axis = 0; axis < 2; ++axis) {
        const bool stretches = anchor.min[axis] != anchor.max[axis];
        if (stretches) size[axis] -= low[axis] + high[axis];
        // On a stretched axis with margins 10 and 30 and a central pivot, the size falls by 40 and
        // the position moves by -10, so a parent 200 wide leaves 10 to 170. A fixed axis keeps its
        // size and is only pushed in from its anchor.
        at[axis] += LerpUnclamped(low[axis], -high[axis], stretches ? Pivot()[axis] : anchor.min[axis]);
    }
    // Cleared so that running this again does not apply the margins twice.
    margin = {};
}

void RectTransform::Resolve() {
    const Vec3 position{AnchorPoint() + at, LocalPosition().z};
    if (position != LocalPosition()) PlaceLocally(position);

    const Vec2 extent = AnchorArea().Size() + sizeDelta;
    const Vec2 corner = -extent * Pivot();
    const Rect resolved{corner.x, corner.y, extent.x, extent.y};
    // Children depend on this rectangle, which is relative to the pivot, so a mere change of
    // position ends here.
    if (resolved == rect) return;
    // Stored before the loop, because the children read it as their parent's area.
    rect = resolved;
    for (Transform* child : Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) childRect->Resolve();
    }
    Layout::MarkDirty(*this);
}

Rect RectTransform::AnchorArea() const {
    const RectTransform* parentRect = ParentRect();
    // Without a rectangle as parent the area is empty and at the origin, so anchors have no effect
    // and the size is the delta alone.
    const Rect area = parentRect ? parentRect->rect : Rect{};
    return Rect::FromCorners(area.Min() + area.Size() * anchor.min, area.Min() + area.Size() * anchor.max);
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect area = AnchorArea();
    return area.Min() + area.Size() * Pivot();
}

} // namespace Engine

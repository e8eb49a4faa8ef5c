#pragma once

#include <array>
#include <optional>

#include "engine/Canvas/Placement.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// A transform that is a rectangle, placed against its parent's. Its origin is its pivot. It is always up to date,
/// active or not; only what a layout decides waits for the end of the frame (see `Layout::RebuildNow`).
/// Under a `Canvas`, world positions are screen pixels.
class RectTransform final : public Transform {
public:
    /// Throws when the component's object has a plain transform.
    static RectTransform& Of(const Component& component);

    Vec2 AnchorMin() const { return anchor.min; }
    Vec2 AnchorMax() const { return anchor.max; }
    void SetAnchors(const Anchors& anchors);

    /// From (0, 0) at its bottom left to (1, 1).
    Vec2 Pivot() const { return pivot.value_or((anchor.min + anchor.max) / 2.0f); }
    void SetPivot(Vec2 fraction);

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return at; }
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the area between its anchors: where it does not stretch, simply its size.
    Vec2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vec2 delta);

    /// Its real size, whatever the anchors.
    Vec2 Size() const { return rect.Size(); }
    float Width() const { return rect.width; }
    float Height() const { return rect.height; }
    void SetSize(Vec2 wanted) { SetSizeDelta(wanted - AnchorArea().Size()); }
    void SetWidth(float width) { SetSizeDelta({width - AnchorArea().width, size.y}); }
    void SetHeight(float height) { SetSizeDelta({size.x, height - AnchorArea().height}); }

    /// Its bottom left and top right corners, each from its own anchor.
    Vec2 OffsetMin() const { return at - sizeDelta * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsets(Vec2 min, Vec2 max);

    /// In its own space.
    const Rect& LocalRect() const { return rect; }

    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// The box around it, in pixels.
    Rect ScreenRect() const { return Transformed(rect, LocalToWorld()); }

    /// Nothing while it is scaled flat.
    std::optional<Vec2> ScreenToLocal(Vec2 screen) const;
    bool ContainsScreenPoint(Vec2 screen) const;

    RectTransform* ParentRect() const { return dynamic_cast<RectTransform*>(Parent()); }

    /// For layouts: the size delta that content or code last set, which laying out leaves alone.
    Vec2 AskedSize() const { return size; }
    void DriveSize(int axis, float length);

    /// For layouts: hangs it from its parent's top left corner, `inset` to the right or down.
    void DrivePlace(int axis, float inset, float length);

    void OnAssetLoaded() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Resolve(); }
    void OnPositionSet() override;

private:
    DESCRIBED(RectTransform);

    void ApplyMargin();
    void Resolve();

    /// In the parent's space.
    Rect AnchorArea() const;
    Vec2 AnchorPoint() const;

    Anchors anchor;
    std::optional<Vec2> pivot;
    Vec2 at;
    Vec2 size;
    Padding margin; ///< Only for content: loading turns it into position and size.

    Vec2 sizeDelta;
    Rect rect;
};

} // namespace Engine

#pragma once

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Pointer/PointerHandlers.h"

namespace Engine {

/// Moves its content with a finger or the wheel, lets it coast, and springs it back from beyond the ends.
/// It clips to its rectangle, takes touches on all of it, and runs on unscaled time.
class ScrollView : public Clipper, public IDragHandler, public IWheelHandler {
public:
    ScrollView() : Clipper({.lateUpdate = true}) {}

    RectTransform& GetContent() const { return *content; }

    /// The content's parent.
    RectTransform& Viewport() const { return RectTransform::Of(*content->Parent()); }

    bool Horizontal() const { return horizontal; }
    bool Vertical() const { return vertical; }

    /// From (0, 0), which shows the content's bottom left, to (1, 1); beyond that while it is pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    /// Stops, and shows the content's top left.
    void ScrollToTop();

    /// Stops, and puts the content at that anchored position, or as near as its ends allow.
    void ScrollTo(Vec2 position);

    /// Of the content, in units a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {}; }

    void OnDragPossible(const PointerData&) override { StopMovement(); }
    void OnBeginDrag(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnEndDrag(const PointerData& pointer) override;
    void OnWheel(float notches) override;

    bool TakesTouches() const override { return true; }
    void Validate(Validation& check) const override;

protected:
    /// Coasting and springing back.
    void LateUpdate() override;
    void OnDisable() override;

    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    /// The nearest anchored position of the content that leaves no gap at an end.
    Vec2 WithinEnds(Vec2 position) const;

private:
    DESCRIBED(ScrollView);

    struct Drag {
        int pointerId = 0;
        Vec2 pointerStart; ///< In the viewport.
        Vec2 contentStart;
    };

    /// The anchored positions that leave no gap: a point, on an axis where all of the content is in view. The content
    /// is as large as its scale shows it.
    Rect Travel() const;
    Vec2 MovingAxes() const { return {horizontal, vertical}; }
    float Coast(int axis, float position, float restingPlace, float deltaTime);

    bool elastic = true; ///< May be pulled beyond its ends.
    bool inertia = true;

    std::optional<Drag> drag;
    Vec2 velocity;
    Vec2 lastPosition;
};

} // namespace Engine

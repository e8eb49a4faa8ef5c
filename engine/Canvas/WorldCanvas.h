#pragma once

#include "engine/Render/Renderer.h"

namespace Engine {

class Camera;

/// The pixels that something flat, `size` metres across and centred on `position`, covers when it faces `camera`.
Rect ScreenFootprint(const Camera& camera, const Vec3& position, Vec2 size);

/// The move in the world that shows what is at `position` that many pixels higher on the screen.
Vec3 ScreenLift(const Camera& camera, const Vec3& position, float pixels);

/// Something flat in the world, which may turn to whichever camera draws it.
class FlatRenderer : public Renderer {
protected:
    /// What to apply after its own matrix, and those of its children, when it is drawn into `queue`.
    Mat4 Facing(const DrawQueue& queue) const;

    /// Holds all within `radius` of its origin, in its own units, however it is turned.
    Bounds BoundsWithin(float radius) const;

    bool faceCamera = true;
    bool onTop = true; ///< Not hidden by what is nearer.

private:
    DESCRIBED(FlatRenderer);
};

/// Shows the widgets on and below its rectangle in the world, as an enemy's health bar is. A unit is a metre until
/// the object is scaled. It takes no touches and does not clip.
class WorldCanvas : public FlatRenderer {
public:
    Bounds WorldBounds() const override;
    void Submit(DrawQueue& queue) override;
    void Validate(Validation& check) const override;

protected:
    void OnEnable() override;
};

} // namespace Engine

#pragma once

#include <optional>

#include "engine/Scene/Layer.h"
#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class LineRenderer;
class SpriteRenderer;
} // namespace Engine

namespace Quorvane2::inline Skills {

/// What an aiming marker shows.
struct AimMarking {
    Vec3 pos;       ///< Where the marker starts.
    Vec3 launchPos; ///< Where a throw leaves the hand.
    Vec3 targetPos;
    Vec3 dir;
    float range = 0;
    float radius = 0;
    float originRadius = 0; ///< The skill's radius with its bonus, before any charge has changed it.
    float spreadAngle = 0;
    float spreadAngleOrigin = 0;
};

/// A marker on the ground that shows where a shot or a throw will go. Its skill spawns, sets and despawns it.
class SkillIndicator : public BaseMono {
public:
    virtual void Set(const AimMarking& aim) = 0;

protected:
    /// With `snapToGround`, the height just above the ground under `point`, if there is any.
    std::optional<float> SnappedHeight(const Vec3& point) const;

private:
    DESCRIBED(SkillIndicator);

    bool snapToGround = false;
    LayerMask ground;
};

/// A circle on the target, with the arc of the throw.
class AoeSkillIndicator : public SkillIndicator {
public:
    void Set(const AimMarking& aim) override;

private:
    DESCRIBED(AoeSkillIndicator);

    void DrawArc(const Vec3& from, const Vec3& to, float range);

    Ref<Transform> aoeIndicator; ///< Made for a radius of 1.
    Ref<LineRenderer> line;
    float angle = 0; ///< Degrees above the horizontal.
    float gravity = 0;
};

/// An arrow along the aim, with bars for the width of the shot.
class DirectionSkillIndicator : public SkillIndicator {
public:
    void Set(const AimMarking& aim) override;

private:
    DESCRIBED(DirectionSkillIndicator);

    float directionLengthScale = 0; ///< The sprite's length for a metre of range.
    float directionWidthScale = 0;
    bool scaleWidth = false; ///< The width is for a metre of radius.
    bool isSwap = false;     ///< The sprite's length is its height.
    Ref<SpriteRenderer> directionIndicator;
    Ref<Transform> left;
    Ref<Transform> right;
    float leftRightLengthOffset = 0; ///< How much shorter than the range the bars are.
};

} // namespace Quorvane2::inline Skills

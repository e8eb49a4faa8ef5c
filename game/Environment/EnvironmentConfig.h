#pragma once

#include "engine/Math/Color.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Environments {

/// A level's fog and shadow colour, which it writes into the global shader values when a scene tells it to.
/// A band's two numbers are where its fog is solid and where it has cleared; the height band's go the other way.
class EnvironmentConfig : public BaseSO {
public:
    /// That of the last configuration applied.
    static float ShadowHeight();

    /// Pushes all fog out of sight, and leaves the colours as they are.
    static void UnApply();

    /// Lays the fog out around `position`, in a colour from `fogColor` at 0 to `fogColor2` at 1.
    void Apply(const Vec3& position, const Vec3& centerFog, float radiusFog, float fogColorInterpolate);
    void Apply() { Apply({}, {}, fogRingRadius, 0); }

    /// Writes the shadow's colour and height, and takes the fog away.
    void Clear();

private:
    DESCRIBED(EnvironmentConfig);

    Color fogColor = Color::Clear();
    Color fogColor2 = Color::Clear();
    Vec2 heightFog{-1, -3};
    Vec2 leftFog{-10, -8};
    Vec2 rightFog{-10, -8};
    Vec2 forwardFog{-10, -8};
    Vec2 backFog{-10, -8};
    Color ringColor = Color::Clear();
    float fogRingRadius = 1000;
    float fogRingFade = 4;
    float fogRingThickness = 0.2f;
    Color shadowColor = Color::Clear();
    float shadowHeight = 0;
};

} // namespace Quorvane2::inline Environments

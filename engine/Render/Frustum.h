#pragma once

#include <array>

#include "engine/Math/Shapes.h"

namespace Engine {

/// The six planes around what a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& worldToClip);

    /// True unless the box lies wholly outside one of the planes, and stays so as it is moved along `sweep`.
    bool Touches(const Bounds& box, const Vec3& sweep = {}) const;

private:
    std::array<Vec4, 6> planes;
};

} // namespace Engine

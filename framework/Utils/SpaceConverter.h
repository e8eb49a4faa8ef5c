#pragma once

#include "framework/Core/BaseMono.h"

namespace Engine {
class Camera;
}

namespace Velmora::inline Utils {

/// Tells where points lie in a camera's clip space, for checking shaders against.
class SpaceConverter : public BaseMono {
public:
    Vec4 WorldToHClip(const Vec3& worldPosition) const;

    /// Logs where this object lies.
    void Test();

private:
    DESCRIBED(SpaceConverter);

    Ref<Camera> mainCamera;
};

} // namespace Velmora::inline Utils

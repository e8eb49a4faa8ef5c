/*
 * Offers SimpleMath::WorldToHClip as a component bound to its own camera, which the description
 * marks as required because it is dereferenced without a check.
 */
#include "framework/Utils/SpaceConverter.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "framework/Utils/SimpleMath.h"

namespace Velmora::inline Utils {

ENGINE_TYPE(SpaceConverter, BaseMono) {
    FIELD(mainCamera).Required();
    METHOD(Test);
}

Vec4 SpaceConverter::WorldToHClip(const Vec3& worldPosition) const {
    return SimpleMath::WorldToHClip(*mainCamera, worldPosition);
}

void SpaceConverter::Test() {
    const Vec4 clip = WorldToHClip(GetTransform().Position());
    // These are the values before the division by w.
    Log::Info("HClip Position: ({:.2f}, {:.2f}, {:.2f}, {:.2f})", clip.x, clip.y, clip.z, clip.w);
}

} // namespace Velmora::inline Utils

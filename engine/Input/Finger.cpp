/*
 * Projects a finger's screen position into the world through the main camera.
 */
#include "engine/Input/Finger.h"

#include "engine/Render/Camera.h"

namespace Engine {

Vec3 Finger::GetWorldPosition(float distance) const {
    const Camera* camera = Camera::Main();
    return camera ? camera->ScreenToWorldPoint(Vec3(position, distance)) : Vec3();
}

} // namespace Engine

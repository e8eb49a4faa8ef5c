/*
 * Converts points between the world, the view and the pixels of a camera's target. WorldToCamera
 * and Projection supply the matrices for the way to the screen, while ScreenToWorldPoint goes back
 * by trigonometry, so both ways must change together. Enabled cameras sit in a shared running
 * list, from which Main picks.
 */
#include "engine/Render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/LiveList.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Lighting.h"
#include "engine/Render/Screen.h"

namespace Engine {

// The inherited settings are listed as Camera's own, so a new one must be added here before
// content can set it.
ENGINE_TYPE(Camera, Component) {
    FIELD(fieldOfView);
    FIELD(orthographic);
    FIELD(orthographicSize);
    FIELD(nearClip);
    FIELD(farClip);
    FIELD(backgroundColor);
    FIELD(cullingMask);
    FIELD(depth);
    FIELD(fog);
    FIELD(targetTexture);
    FIELD(replacementShader);
    FIELD(replacementTag);
    FIELD(lighting);
}

Camera* Camera::Main() {
    Camera* main = nullptr;
    Running<Camera>().ForEach([&](Camera& camera) {
        // At equal depth, `>=` lets the later camera in the list win.
        if (!camera.targetTexture && (!main || camera.depth >= main->depth)) main = &camera;
    });
    return main;
}

Vec2Int Camera::PixelSize() const {
    return targetTexture ? glm::max(targetTexture->Size(), 1) : Screen::Size();
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

Mat4 Camera::WorldToCamera() const {
    // The device's cameras look along -z.
    return glm::inverse(Compose(GetTransform().Position(), GetTransform().Rotation(), {1, 1, -1}));
}

Mat4 Camera::Projection() const {
    if (!orthographic) return glm::perspective(fieldOfView * DegToRad, Aspect(), nearClip, farClip);
    const Vec2 half(orthographicSize * Aspect(), orthographicSize);
    return glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const Vec4 local = WorldToCamera() * Vec4(world, 1);
    const Vec4 clip = Projection() * local;
    // In perspective, w is 0 level with the camera, where the middle of the view stands in. Behind
    // the camera w is negative and mirrors the point, which only the z reveals.
    return {clip.w == 0 ? Vec2(0.5f) : Vec2(clip) / clip.w * 0.5f + 0.5f, -local.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    return WorldToViewportPoint(world) * Vec3(PixelSize(), 1);
}

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
    // In perspective the half height grows with distance: 40 degrees at z 10 gives tan(20°) * 10,
    // about 3.64.
    const float halfHeight = orthographic ? orthographicSize : std::tan(fieldOfView * DegToRad / 2) * screen.z;
    const Vec2 across = (Vec2(screen) / Vec2(PixelSize()) * 2.0f - 1.0f) * Vec2(halfHeight * Aspect(), halfHeight);
    return GetTransform().Position() + GetTransform().Rotation() * Vec3(across, screen.z);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // Starting on the near plane suits both projections: orthographic rays come out parallel.
    const Vec3 origin = ScreenToWorldPoint({screen, nearClip});
    return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Validate(Validation& check) const {
    check.Require(fieldOfView > 0 && fieldOfView < 180, "fieldOfView", "must be between 0 and 180");
    check.Require(orthographicSize > 0, "orthographicSize", "must be above 0");
    // Equal clip distances would leave ScreenPointToRay no direction to normalise.
    check.Require(nearClip > 0 && nearClip < farClip, "nearClip", "must be between 0 and farClip");
}

void Camera::OnEnable() {
    Running<Camera>().Add(*this);
}

void Camera::OnDisable() {
    Running<Camera>().Remove(*this);
}

} // namespace Engine

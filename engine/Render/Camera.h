#pragma once

#include "engine/Render/Frustum.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Layer.h"
#include "engine/Scene/Transform.h"

namespace Engine {

class Lighting;

/// What a camera sees and how. It looks along its +z.
struct CameraSettings {
    float fieldOfView = 40; ///< From bottom to top, in degrees.
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height seen.
    float nearClip = 0.3f;
    float farClip = 120;
    Color backgroundColor{0.55f, 0.72f, 0.82f, 1}; ///< A texture keeps its alpha.
    LayerMask cullingMask = LayerMask::All();
    float depth = 0; ///< Lower ones draw first. Of those that draw to the screen, only the highest is seen.
    bool fog = true; ///< Off for a preview, which the level's fog, snow and darkness must not reach.
};

class Camera : public Component, public CameraSettings {
public:
    /// The running camera that the screen shows: the one of highest depth, and of those the last enabled. May be null.
    static Camera* Main();

    /// Of its texture, or of the screen.
    Vec2Int PixelSize() const;
    float Aspect() const;

    /// In clip space all three axes run from -1 to 1.
    Mat4 WorldToCamera() const;
    Mat4 Projection() const;
    Mat4 WorldToClip() const { return Projection() * WorldToCamera(); }
    Frustum GetFrustum() const { return Frustum(WorldToClip()); }

    /// From the bottom left, in fractions of the view or in pixels. The z is the distance ahead: negative behind it.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    void CopyFrom(const Camera& other) { static_cast<CameraSettings&>(*this) = other; }

    void Validate(Validation& check) const override;

    Ref<RenderTexture> targetTexture; ///< Without one it draws to the screen.
    Ref<Shader> replacementShader;    ///< With one it draws solid meshes only, all with that shader.
    /// With it, the replacement draws only what its own shader tags with the value that the replacement's has.
    std::string replacementTag;
    Ref<Lighting> lighting; ///< Without one, the scene's.

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine

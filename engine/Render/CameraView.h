#pragma once

#include <optional>
#include <vector>

#include "engine/Render/DrawQueue.h"
#include "engine/Render/Lighting.h"

namespace Engine {

class Frustum;
class Renderer;

/// The box of sunlight that the shadow map covers.
struct ShadowFit {
    Mat4 worldToClip;
    float texelMetres = 0;
};

/// Fits the sun's view around what `camera` sees within `reach` metres. As the camera moves, the fit moves in whole
/// texels, so that the edges of shadows do not crawl.
ShadowFit FitShadows(const Camera& camera, const Vec3& sunlight, float reach, int mapSize);

/// What one camera has to draw: the renderers in its view and those whose shadows fall into it. It needs no device.
class CameraView {
public:
    void Gather(const Camera& camera, int shadowMapSize);

    const DrawQueue& Queue() const { return queue; }
    const LightSettings& Light() const { return light; }
    const Vec3& Sunlight() const { return sunlight; }

    /// None when no shadows are to be drawn.
    const std::optional<ShadowFit>& Shadows() const { return shadows; }

private:
    struct Candidate {
        Renderer* renderer;
        Bounds bounds;
    };

    /// Returns how far from the camera the things in its view reach.
    float FindCandidates(const Camera& camera, const Frustum& view);

    DrawQueue queue;
    std::vector<Candidate> candidates;
    LightSettings light;
    Vec3 sunlight;
    std::optional<ShadowFit> shadows;
};

} // namespace Engine

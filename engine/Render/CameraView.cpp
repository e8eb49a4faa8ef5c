#include "engine/Render/CameraView.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/Core/LiveList.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Graphics.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/Renderer.h"

namespace Engine {

namespace {

/// Floors lie at 0; shadows are kept down to here, for water and the feet of cliffs.
constexpr float LowestShadow = -1.5f;

/// How far towards the sun a thing may stand and still throw its shadow into the view.
constexpr float CasterReach = 40;

/// The part of the view before this share of the way to the ground is taken to be air.
constexpr float EmptyForeground = 0.3f;

/// Rounds up in steps of a fifth or so, so that a length that wavers gives the same answer from frame to frame.
float Steadied(float length) {
    return std::exp2(std::ceil(std::log2(std::max(length, 1.0f)) * 4) / 4);
}

/// The corners of the piece of the view in which shadows can be seen.
std::array<Vec3, 8> ShadowedCorners(const Camera& camera, float reach) {
    std::array<Ray, 4> edges;
    std::array<float, 4> lengths{};
    for (int corner = 0; corner < 4; ++corner) {
        const Ray edge = edges[corner] = camera.ScreenPointToRay(camera.PixelSize() * Vec2Int(corner & 1, corner >> 1));
        const float toFloor = (LowestShadow - edge.origin.y) / edge.direction.y;
        lengths[corner] = edge.direction.y < 0 && toFloor > 0 ? std::min(toFloor, reach) : reach;
    }
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 4; ++corner) {
        corners[corner] = edges[corner].GetPoint(EmptyForeground * std::ranges::min(lengths));
        corners[corner + 4] = edges[corner].GetPoint(lengths[corner]);
    }
    return corners;
}

} // namespace

ShadowFit FitShadows(const Camera& camera, const Vec3& sunlight, float reach, int mapSize) {
    // The map's rows run along the world's x, as the game's screen does, which wastes the fewest texels.
    const Mat4 worldToSun = glm::inverse(Compose({}, LookRotation(sunlight, Cross(sunlight, Axis::Right)), {1, 1, -1}));
    Vec3 min(Infinity);
    Vec3 max(-Infinity);
    for (const Vec3& corner : ShadowedCorners(camera, reach)) {
        const Vec3 inSun = worldToSun * Vec4(corner, 1);
        min = glm::min(min, inSun);
        max = glm::max(max, inSun);
    }
    // Shadows fade out over the map's margin, which must therefore lie outside the view.
    const Vec2 size(Steadied((max.x - min.x) * 1.07f), Steadied((max.y - min.y) * 1.07f));
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 low = glm::floor((Vec2(min + max) - size) / 2.0f / texel) * texel;
    const Mat4 projection = glm::ortho(low.x, low.x + size.x, low.y, low.y + size.y, -max.z - CasterReach, -min.z + 10);
    return {projection * worldToSun, std::max(texel.x, texel.y)};
}

void CameraView::Gather(const Camera& camera, int shadowMapSize) {
    light = camera.lighting ? *camera.lighting : Lighting::OfScene();
    sunlight = Euler(light.sunAngles.x, light.sunAngles.y, 0) * Axis::Forward;

    const Frustum view = camera.GetFrustum();
    const float reach = std::min(Steadied(FindCandidates(camera, view)), light.shadowDistance);
    shadows.reset();
    if (light.shadowStrength > 0 && !camera.replacementShader) {
        shadows = FitShadows(camera, sunlight, reach, shadowMapSize);
    }

    const Frustum sunView(shadows ? shadows->worldToClip : Mat4());
    const Vec3 eye = camera.GetTransform().Position();
    const auto shadowsView = [&](const Bounds& bounds) {
        const float toLowest = (bounds.Max().y - LowestShadow) / std::max(-sunlight.y, 0.1f);
        return sunView.Touches(bounds) && view.Touches(bounds, sunlight * std::max(toLowest, 0.0f));
    };
    const auto sourceOf = [&](const Bounds& bounds, bool castsShadows) {
        return DrawQueue::Source{.distance = Distance(eye, bounds.center),
                                 .inView = view.Touches(bounds),
                                 .inSunlight = shadows && castsShadows && shadowsView(bounds)};
    };

    queue.Begin(&camera);
    for (const auto& [renderer, bounds] : candidates) {
        DrawQueue::Source source = sourceOf(bounds, renderer->CastsShadows());
        if (!source.inView && !source.inSunlight) continue;
        source.values = &renderer->Values();
        source.sortingOrder = renderer->sortingOrder;
        queue.SetSource(source);
        Guarded(renderer, [&] { renderer->Submit(queue); });
    }
    for (const IndirectDraw& draw : Graphics::IndirectDraws()) {
        if (!camera.cullingMask.Contains(draw.layer)) continue;
        queue.SetSource(sourceOf(draw.bounds, draw.castShadows));
        queue.AddMesh({.mesh = &*draw.mesh,
                       .material = &*draw.material,
                       .indirectArguments = &*draw.arguments,
                       .instances = draw.instances.Get()});
    }
}

float CameraView::FindCandidates(const Camera& camera, const Frustum& view) {
    const Vec3 eye = camera.GetTransform().Position();
    float reach = 0;
    candidates.clear();
    Running<Renderer>().ForEach([&](Renderer& renderer) {
        if (!camera.cullingMask.Contains(renderer.GetSceneObject().Layer())) return;
        const Bounds bounds = renderer.WorldBounds();
        candidates.push_back({&renderer, bounds});
        if (view.Touches(bounds)) reach = std::max(reach, Distance(eye, bounds.center) + Length(bounds.size));
    });
    return reach;
}

} // namespace Engine

/*
 * Turns live particles into coloured quads in the world, and those into vertices for a camera.
 * `CollectQuads` needs only the viewer's rotation, so it serves without a draw queue; `Submit`
 * calls it with the camera's and then applies the depth bias. The bounds are estimated apart from
 * the quads, since they must hold for a view from any side.
 */
#include "engine/Effects/ParticleSystem.h"

#include "engine/Core/Service.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawQueue.h"

namespace Engine {
namespace {

/// Kept from draw to draw, for its memory.
struct ParticleQuadBuffer {
    std::vector<ParticleSystem::Quad> quads;
};

float MeanScale(const Mat4& matrix) {
    return (Length(Vec3(matrix[0])) + Length(Vec3(matrix[1])) + Length(Vec3(matrix[2]))) / 3;
}

} // namespace

void ParticleSystem::CollectQuads(const Quat& view, std::vector<Quad>& quads) const {
    const Mat4& systemToWorld = GetTransform().LocalToWorld();
    // Particles simulated in world space are already placed, so only their size still follows the
    // system's scale.
    const Mat4 toWorld = worldSpace ? Mat4() : systemToWorld;
    const float scale = MeanScale(systemToWorld);
    const Vec3 viewForward = view * Axis::Forward;

    // The picture's axes before it is rolled. A flat one takes the system's, so it stretches as the system does.
    Vec3 across = view * Axis::Right * scale;
    Vec3 upwards = (facing == ParticleFacing::Upright ? Axis::Up : view * Axis::Up) * scale;
    if (facing == ParticleFacing::Flat) {
        across = systemToWorld[0];
        upwards = systemToWorld[2];
    }

    for (const Particle& particle : particles) {
        const float life = particle.age / particle.lifetime;
        const float halfWidth = particle.size * sizeOverLife.Evaluate(life) / 2;
        const float cosine = std::cos(particle.roll * DegToRad), sine = std::sin(particle.roll * DegToRad);
        Vec3 centre = toWorld * Vec4(particle.position, 1);
        // Rolls the axes anticlockwise: at 90 degrees, right becomes the old upwards and top
        // becomes the old left.
        Vec3 right = (across * cosine + upwards * sine) * halfWidth;
        Vec3 top = (upwards * cosine - across * sine) * (halfWidth * aspect);
        // Raised by half its height, an unrolled picture has its lower edge at the particle's
        // position.
        if (facing == ParticleFacing::Upright) centre += top;
        if (facing == ParticleFacing::Velocity) {
            const Vec3 travel = ProjectOnPlane(toWorld * Vec4(particle.velocity, 0), viewForward);
            // A particle that is at rest, or flies straight along the line of sight, has no
            // heading on the screen and keeps the camera-facing axes from above.
            if (const Vec3 heading = Normalized(travel); !IsZero(heading)) {
                right = Cross(heading, viewForward) * (halfWidth * scale);
                // Half of the stretch goes to each end: a speed of 4 across the view with a
                // stretch of 0.1 makes the picture 0.4 longer in all.
                top = heading * (halfWidth * aspect * scale) + travel * (stretch / 2);
            }
        }
        Color color = ColorAt(life);
        color.a *= Clamp01(alphaOverLife.Evaluate(life));
        quads.push_back(
            {{centre - right - top, centre + right - top, centre + right + top, centre - right + top}, color});
    }
}

Bounds ParticleSystem::WorldBounds() const {
    const Mat4& systemToWorld = GetTransform().LocalToWorld();
    if (particles.empty()) return {systemToWorld[3]};
    Bounds bounds{particles.front().position};
    float reach = 0;
    for (const Particle& particle : particles) {
        bounds.Encapsulate(particle.position);
        const float width = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
        // The largest reach of any particle pads the whole box, as the one at the edge may not be
        // the largest.
        reach = std::max(reach, width * std::max(aspect, 1.0f) + Length(particle.velocity) * stretch);
    }
    if (!worldSpace) bounds = bounds.Transformed(systemToWorld);
    bounds.size += 4 * reach * MeanScale(systemToWorld); // enough for a system stretched along one axis
    return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) {
    constexpr std::array<Vec2, 4> CornerUvs{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
    if (!drawnInWorld || particles.empty()) return;
    std::vector<Quad>& quads = Service<ParticleQuadBuffer>().quads;
    // The buffer is shared by all systems and `CollectQuads` appends, so the last draw's quads
    // must go first.
    quads.clear();
    const Transform& camera = queue.GetCamera().GetTransform();
    CollectQuads(camera.Rotation(), quads);

    // Along the line of sight, so that the picture stays where it is on the screen.
    const float bias = depthBias * MeanScale(GetTransform().LocalToWorld());
    const Vec3 eye = camera.Position();
    const auto nearer = [&](const Vec3& point) { return bias == 0 ? point : point + Normalized(eye - point) * bias; };
    // The space asked for must match what the loop writes. `CollectQuads` adds exactly one quad
    // for each particle, so the particle count serves; leaving a particle out there would break
    // this.
    auto vertex = queue.AddQuads(Style(), ParticleCount()).begin();
    for (const Quad& quad : quads) {
        for (int corner = 0; corner < 4; ++corner)
            *vertex++ = {nearer(quad.corners[corner]), CornerUvs[corner], quad.color};
    }
}

} // namespace Engine

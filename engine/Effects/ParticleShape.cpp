/*
 * Picks a random start and a direction for a new particle, both in the system's own space. Most
 * shapes are rolled there directly, while a mesh vertex is first posed in the world and then
 * brought back through the system's transform.
 */
#include "engine/Effects/ParticleShape.h"

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"

namespace Engine {
namespace {

/// One of the mesh's vertices as it is posed now, in the world.
Ray PickVertex(MeshRenderer& renderer, RandomSource& dice) {
    const std::vector<MeshVertex>& vertices = renderer.mesh->Data().vertices;
    const MeshVertex& vertex = vertices[dice.Range(0, static_cast<int>(vertices.size()))];
    Mat4 toWorld = renderer.GetTransform().LocalToWorld();
    if (auto* skinned = dynamic_cast<SkinnedMeshRenderer*>(&renderer)) {
        const std::span<const Mat4> bones = skinned->BoneMatrices();
        // A vertex whose bone has no matrix is placed by the renderer's transform alone.
        if (vertex.bone < bones.size()) toWorld *= bones[vertex.bone];
    }
    return {toWorld * Vec4(vertex.position, 1), Normalized(Vec3(toWorld * Vec4(vertex.normal, 0)))};
}

} // namespace

ENGINE_ENUM(ParticleShapeType, Sphere, Dome, Cone, Disc, Ring, Box, MeshRenderer, SkinnedMeshRenderer);

ENGINE_TYPE(ParticleShape) {
    FIELD(kind);
    FIELD(radius);
    FIELD(angle);
    FIELD(box);
    FIELD(renderer);
    type.Shorthand("kind");
}

Ray ParticleShape::Pick(RandomSource& dice, const Transform& system) const {
    switch (kind) {
    case ParticleShapeType::MeshRenderer:
    case ParticleShapeType::SkinnedMeshRenderer:
        // A mesh without vertices is treated like a missing one, so there is always a vertex to
        // roll for.
        if (renderer && renderer->mesh && !renderer->mesh->Data().vertices.empty()) {
            const Ray vertex = PickVertex(*renderer, dice);
            return {system.InverseTransformPoint(vertex.origin), system.InverseTransformDirection(vertex.direction)};
        }
        [[fallthrough]];
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Dome: {
        Vec3 point = dice.InsideUnitSphere();
        if (kind == ParticleShapeType::Dome) point.y = std::abs(point.y);
        // The direction comes from the point before scaling, so particles still fly apart with a
        // radius of 0.
        return {point * radius, Normalized(point)};
    }
    case ParticleShapeType::Cone: {
        const Vec2 across = dice.InsideUnitCircle();
        // The lean grows with the distance from the axis: with an angle of 25, a start halfway out
        // leans by 12.5 degrees, and one at the centre flies straight along z.
        const float lean = Length(across) * angle * DegToRad;
        return {Vec3(across * radius, 0), Vec3(Normalized(across) * std::sin(lean), std::cos(lean))};
    }
    case ParticleShapeType::Disc:
    case ParticleShapeType::Ring: {
        const Vec2 point = dice.InsideUnitCircle();
        const Vec3 outwards = Normalized(Vec3(point.x, 0, point.y));
        return {outwards * radius * (kind == ParticleShapeType::Ring ? 1 : Length(point)), outwards};
    }
    // Taking off a half centres the box on the system: a roll of 0.75 on a side of 2 gives 0.5.
    case ParticleShapeType::Box: return {box * (Vec3{dice.Value(), dice.Value(), dice.Value()} - 0.5f), Axis::Up};
    }
    return {};
}

} // namespace Engine

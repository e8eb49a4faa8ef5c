#pragma once

#include "engine/Core/Ref.h"
#include "engine/Math/Shapes.h"

namespace Engine {

class MeshRenderer;
class RandomSource;
class Transform;

enum class ParticleShapeType {
    Sphere,       ///< Anywhere inside, flying outwards.
    Dome,         ///< Its upper half.
    Cone,         ///< From a disc across z, flying along +z within `angle`.
    Disc,         ///< Anywhere on a level disc, flying outwards.
    Ring,         ///< On its rim.
    Box,          ///< Anywhere inside, flying up.
    MeshRenderer, ///< On the mesh of `renderer`, flying off it; as a sphere while there is none.
    SkinnedMeshRenderer
};

/// Where particles start, and the way they fly.
struct ParticleShape {
    ParticleShapeType kind = ParticleShapeType::Sphere;
    float radius = 0;
    float angle = 25;
    Vec3 box{1};
    Ref<MeshRenderer> renderer;

    /// A start in the space of `system`.
    Ray Pick(RandomSource& dice, const Transform& system) const;
};

} // namespace Engine

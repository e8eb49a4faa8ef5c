#pragma once

#include "engine/Scene/Component.h"
#include "game/Namespaces.h"

namespace Engine {
class ParticleSystem;
class Renderer;
} // namespace Engine

namespace Quorvane2::inline Helpers {

/// Lets an effect come off the surface of a model that is only known at run time.
class ApplyMeshRendererParticle : public Component {
public:
    /// Does nothing unless the effect's shape asks for this kind of renderer.
    void ApplyMesh(Renderer& renderer);

private:
    DESCRIBED(ApplyMeshRendererParticle);

    Ref<ParticleSystem> particleSystem;
};

} // namespace Quorvane2::inline Helpers

/*
 * Hands a model's renderer to a particle system as the surface to emit from.
 */
#include "game/Helper/ApplyMeshRendererParticle.h"

#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"

namespace Quorvane2::inline Helpers {

ENGINE_TYPE(ApplyMeshRendererParticle, Component) {
    FIELD(particleSystem).Required();
}

void ApplyMeshRendererParticle::ApplyMesh(Renderer& renderer) {
    auto* mesh = dynamic_cast<MeshRenderer*>(&renderer);
    // A skinned renderer passes both casts and is offered as skinned only. For other renderers
    // mesh is null, and the test below makes the kind chosen here irrelevant.
    const ParticleShapeType offered = dynamic_cast<SkinnedMeshRenderer*>(mesh) ? ParticleShapeType::SkinnedMeshRenderer
                                                                               : ParticleShapeType::MeshRenderer;
    if (mesh && particleSystem->shape.kind == offered) particleSystem->shape.renderer = mesh;
}

} // namespace Quorvane2::inline Helpers

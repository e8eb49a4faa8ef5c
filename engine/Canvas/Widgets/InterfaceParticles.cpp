/*
 * Turns the quads of particle systems into one canvas mesh, rebuilt on each call of Drawing from
 * the systems found at that moment. Playing, stopping and clearing reach inactive systems too.
 */
#include "engine/Canvas/Widgets/InterfaceParticles.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(InterfaceParticles, Widget) {
    FIELD(unitsPerMetre);
    METHOD(Play);
    METHOD(Stop);
    METHOD(Clear);
}

void InterfaceParticles::Play() {
    for (ParticleSystem* system : Systems()) system->Play();
}

void InterfaceParticles::Stop() {
    for (ParticleSystem* system : Systems()) system->Stop();
}

void InterfaceParticles::Clear() {
    for (ParticleSystem* system : Systems()) system->Clear();
}

bool InterfaceParticles::IsPlaying() const {
    return std::ranges::any_of(Systems(), &ParticleSystem::IsPlaying);
}

const CanvasMesh* InterfaceParticles::Drawing() {
    const Mat4& toWorld = GetTransform().LocalToWorld();
    // An object scaled to zero has no inverse matrix, and would show nothing anyway.
    if (glm::determinant(toWorld) == 0) return nullptr;
    mesh.Clear();
    for (const ParticleSystem* system : Systems()) AddParticles(*system, glm::inverse(toWorld));
    return &mesh;
}

void InterfaceParticles::OnCreate() {
    for (ParticleSystem* system : Systems()) {
        system->drawnInWorld = false;
        system->unscaledTime = true;
    }
}

void InterfaceParticles::AddParticles(const ParticleSystem& system, const Mat4& toLocal) {
    static const Vec2 cornerUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    quads.clear();
    system.CollectQuads(GetTransform().Rotation(), quads);
    mesh.Use(system.texture.Get(), system.material.Get(), system.blend);
    for (const ParticleSystem::Quad& quad : quads) {
        for (int corner = 0; corner < 4; ++corner) {
            // The inverse matrix takes away the object's own transform, which the canvas applies
            // again when it draws. With 100 units per metre, a corner 0.5 metres to the right ends
            // up at x = 50.
            mesh.AddVertex(Vec2(toLocal * Vec4(quad.corners[corner], 1)) * unitsPerMetre, quad.color,
                           cornerUvs[corner]);
        }
        mesh.CloseQuad();
    }
}

} // namespace Engine

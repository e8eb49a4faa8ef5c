/*
 * Registers one callback for the effects phase, which advances the particle systems first and then
 * the trails.
 */
#include "engine/Effects/EffectsLoop.h"

#include "engine/Core/Frame.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Effects/TrailRenderer.h"

namespace Engine {

EffectsLoop::EffectsLoop() {
    Frame::On(Phase::Effects).Add(nullptr, [this] {
        particleSystems.ForEach([](ParticleSystem& system) { system.Advance(); });
        trails.ForEach([](TrailRenderer& trail) { trail.Advance(); });
    });
}

} // namespace Engine

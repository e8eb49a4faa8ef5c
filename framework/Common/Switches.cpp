/*
 * Ties despawning, particles and trails to the moments when an object is enabled or disabled,
 * which lets a pooled object be used again without traces of its last use. Effects are looked up
 * at the time of use rather than stored.
 */
#include "framework/Common/Switches.h"

#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Effects/TrailRenderer.h"
#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Velmora::inline Common {

ENGINE_TYPE(DelayDespawn, BaseMono) {
    FIELD(delay).AtLeast(0);
}

ENGINE_TYPE(DisableOnPlay, BaseMono) {}
ENGINE_TYPE(ParticleReset, BaseMono) {}
ENGINE_TYPE(TrailRendererReset, BaseMono) {}
ENGINE_TYPE(ActiveUIEffectOnEnable, BaseMono) {}

void DelayDespawn::DoEnable() {
    // The wait ends with the object, so one that has been switched off meanwhile is left alone.
    BehaviourExtension::Delay(*this, delay, false, [this] { pools->Despawn(GetSceneObject()); });
}

void ParticleReset::DoEnable() {
    // Removes what is left of an earlier run at once, so nothing old shows in the frame before the
    // routine plays.
    ClearAndStop();
    StartRoutine(IEPlayNextFrame());
}

void ParticleReset::ClearAndStop() {
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) {
        // Clearing removes the particles already out, and stopping keeps new ones from coming.
        system->Clear();
        system->Stop();
    }
}

Routine ParticleReset::IEPlayNextFrame() {
    co_await NextFrame();
    // Looked up again after the wait, so no pointer to a system is held from one frame to the
    // next.
    for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->Play();
}

void TrailRendererReset::DoDisable() {
    if (auto* trail = GetComponent<TrailRenderer>()) trail->Clear();
}

void ActiveUIEffectOnEnable::DoEnable() {
    for (InterfaceParticles* effect : GetComponentsInChildren<InterfaceParticles>()) effect->Play();
}

} // namespace Velmora::inline Common

/*
 * Hands a component's own object back to the pools, at once when `Despawn` is called, or by a
 * routine after its particles have stopped.
 */
#include "framework/ObjectPooling/PooledCallbacks.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"

namespace Velmora::inline ObjectPooling {

ENGINE_TYPE(PooledObjectCallback, BaseMono) {
    METHOD(Despawn);
}

ENGINE_TYPE(PooledParticleCallback, BaseMono) {}

void PooledObjectCallback::Despawn() {
    pools->Despawn(this);
}

void PooledParticleCallback::OnParticleSystemStopped() {
    StartRoutine(IEDespawn());
}

Routine PooledParticleCallback::IEDespawn() {
    co_await NextFrame();
    pools->Despawn(this);
}

} // namespace Velmora::inline ObjectPooling

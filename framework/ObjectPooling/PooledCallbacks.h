#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline ObjectPooling {

/// Lets a clip's event or a response return this object to the pool.
class PooledObjectCallback : public BaseMono {
public:
    void Despawn();
};

/// Returns this object to the pool a frame after its particle system, whose stop action is `Callback`, has stopped.
class PooledParticleCallback : public BaseMono, public IParticleStopListener {
public:
    void OnParticleSystemStopped() override;

private:
    Routine IEDespawn();
};

} // namespace Velmora::inline ObjectPooling

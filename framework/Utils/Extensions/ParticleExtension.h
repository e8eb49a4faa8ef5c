#pragma once

#include "engine/Effects/ParticleSystem.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {
namespace ParticleExtension {

/// Adds to the sorting order of the system and of those below it, which so keep their order among themselves.
inline void SetSortingOrder(ParticleSystem& particle, int sortingOrder) {
    for (ParticleSystem* system : particle.GetComponentsInChildren<ParticleSystem>(Inactive::Include)) {
        system->sortingOrder += sortingOrder;
    }
}

inline void SetStopAction(ParticleSystem& particle, ParticleStopAction stopAction) {
    particle.stopAction = stopAction;
}

} // namespace ParticleExtension
} // namespace Velmora::inline Utils

#pragma once

#include "engine/Navigation/NavMeshAgent.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {
namespace NavmeshExtension {

/// Whether it has its path, and is within `threshold` of where it will stop.
inline bool IsReachDestination(const NavMeshAgent& agent, float threshold) {
    return !agent.PathPending() && agent.RemainingDistance() < agent.stoppingDistance + threshold;
}

} // namespace NavmeshExtension
} // namespace Velmora::inline Utils

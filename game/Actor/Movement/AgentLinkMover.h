#pragma once

#include <functional>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Math/Curve.h"
#include "engine/Scene/Behaviour.h"
#include "game/Namespaces.h"

namespace Engine {
class NavMeshAgent;
struct OffMeshLinkData;
} // namespace Engine

namespace Quorvane2::inline Actors {

enum class OffMeshLinkMoveMethod { Teleport, NormalSpeed, Parabola, Curve };

/// How the links of one navigation area are crossed.
struct LinkTraversalConfiguration {
    OffMeshLinkMoveMethod moveMethod = OffMeshLinkMoveMethod::Teleport;
    int areaType = 0;
};

/// Takes the agent on its object across off-mesh links: jumps, gaps and ladders.
class AgentLinkMover : public Behaviour {
public:
    using LinkEvent = Signal<OffMeshLinkMoveMethod>;

    LinkEvent OnLinkStart;
    LinkEvent OnLinkEnd;

    void Validate(Validation& check) const override;

protected:
    /// Every time, so that an agent that comes back from the pools is not left standing on a link.
    void OnEnable() override;

private:
    DESCRIBED(AgentLinkMover);

    OffMeshLinkMoveMethod MethodFor(const OffMeshLinkData& link) const;

    Routine IEWatch();
    Routine IECross(OffMeshLinkData link);
    Routine IEWalk(Vec3 end);

    /// Follows the straight line to `end`, lifted by `height` of the progress.
    Routine IEArc(Vec3 end, float seconds, std::function<float(float)> height);

    OffMeshLinkMoveMethod defaultMoveMethod = OffMeshLinkMoveMethod::Parabola;
    Curve curve;
    float parabolaHeight = 8; ///< Four times the height of the jump.
    std::vector<LinkTraversalConfiguration> navMeshLinkTraversalTypes;

    Ref<NavMeshAgent> agent;
    RoutineHandle watcher;
};

} // namespace Quorvane2::inline Actors

/*
 * Moves a navigation agent across off-mesh links by hand instead of letting the agent do it. A
 * routine started on enabling checks every frame whether the agent stands on a link, picks a
 * method by the link's area, and moves the transform until the crossing is done. Completing the
 * link then hands control back to the agent.
 */
#include "game/Actor/Movement/AgentLinkMover.h"

#include "engine/Core/Time.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshLink.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Actors {

ENGINE_ENUM(OffMeshLinkMoveMethod, Teleport, NormalSpeed, Parabola, Curve);

ENGINE_TYPE(LinkTraversalConfiguration) {
    FIELD(moveMethod);
    FIELD(areaType);
}

ENGINE_TYPE(AgentLinkMover, Behaviour) {
    FIELD(defaultMoveMethod);
    FIELD(curve);
    FIELD(parabolaHeight);
    FIELD(navMeshLinkTraversalTypes);
}

void AgentLinkMover::Validate(Validation& check) const {
    if (!GetComponent<NavMeshAgent>()) check.Fail("", "a link mover needs a NavMeshAgent on its object");
}

void AgentLinkMover::OnEnable() {
    agent = GetComponent<NavMeshAgent>();
    // Left on, the agent would cross by itself while the routine moves the same transform.
    agent->autoTraverseOffMeshLink = false;
    if (!watcher.IsRunning()) watcher = StartRoutine(IEWatch());
}

namespace {

// Relies on `Teleport` being the first enumerator and `Curve` the last, so a new method belongs
// between them.
bool IsMoveMethod(OffMeshLinkMoveMethod method) {
    return method >= OffMeshLinkMoveMethod::Teleport && method <= OffMeshLinkMoveMethod::Curve;
}

} // namespace

OffMeshLinkMoveMethod AgentLinkMover::MethodFor(const OffMeshLinkData& link) const {
    // The first entry for an area wins, and a link without an owner gets the default.
    for (const LinkTraversalConfiguration& entry : navMeshLinkTraversalTypes) {
        if (link.owner && entry.areaType == link.owner->Area()) return entry.moveMethod;
    }
    return defaultMoveMethod;
}

Routine AgentLinkMover::IEWatch() {
    while (true) {
        if (agent->IsOnOffMeshLink()) {
            const OffMeshLinkData link = agent->CurrentOffMeshLinkData();
            const Vec3 destination = agent->Destination();
            // A link is crossed only if it brings the agent nearer: with its start 6 from the
            // destination and its end 2, yes; with its end 8, no. It is completed either way, or
            // the agent would stay on it.
            if (Distance(link.endPos, destination) < Distance(link.startPos, destination)) co_await IECross(link);
            agent->CompleteOffMeshLink();
        }
        co_await NextFrame();
    }
}

Routine AgentLinkMover::IECross(OffMeshLinkData link) {
    const OffMeshLinkMoveMethod method = MethodFor(link);
    // A method of no known kind is left to the agent's completion, as a link that leads away is.
    if (!IsMoveMethod(method)) co_return;
    // The transform rides `baseOffset` above the mesh, while link ends lie on it.
    const Vec3 end = link.endPos + Axis::Up * agent->baseOffset;

    // An agent that has no speed would hang on the link for good, so it is put across at once.
    const float seconds = agent->speed > 0 ? Distance(link.startPos, link.endPos) / agent->speed : 0;

    OnLinkStart.Invoke(method);
    switch (method) {
    case OffMeshLinkMoveMethod::Teleport: break;
    case OffMeshLinkMoveMethod::NormalSpeed: co_await IEWalk(end); break;
    case OffMeshLinkMoveMethod::Parabola:
        co_await IEArc(end, seconds, [this](float t) { return parabolaHeight * (t - t * t); });
        break;
    case OffMeshLinkMoveMethod::Curve:
        co_await IEArc(end, seconds, [this](float t) { return curve.Evaluate(t); });
        break;
    }
    OnLinkEnd.Invoke(method);
}

Routine AgentLinkMover::IEWalk(Vec3 end) {
    // The speed is read anew each frame, so a slow takes effect midway, and a stop ends the walk.
    while (!IsZero(end - GetTransform().Position()) && agent->speed > 0) {
        GetTransform().SetPosition(MoveTowards(GetTransform().Position(), end, agent->speed * Time::DeltaTime()));
        co_await NextFrame();
    }
}

Routine AgentLinkMover::IEArc(Vec3 end, float seconds, std::function<float(float)> height) {
    const Vec3 start = GetTransform().Position();
    // Progress 1 is never drawn; the completion of the link covers the last bit. With `seconds` 0
    // the first step makes `t` infinite, which ends the loop after one frame.
    for (float t = 0; t < 1; t += Time::DeltaTime() / seconds) {
        GetTransform().SetPosition(Lerp(start, end, t) + Axis::Up * height(t));
        co_await NextFrame();
    }
}

} // namespace Quorvane2::inline Actors

/*
 * Passes the component's calls on to a NavWalker that it owns, and lends that walker to the crowd
 * while the component is enabled. Calls that depend on the agent's place run the walker's Sync
 * first and take its result as whether the agent is on the mesh. The others read or change the
 * walker directly.
 */
#include "engine/Navigation/NavMeshAgent.h"

#include "engine/Core/Service.h"
#include "engine/Navigation/NavWalker.h"
#include "engine/Navigation/NavWorld.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(ObstacleAvoidance, None, LowQuality);

ENGINE_TYPE(NavMeshAgent, Component) {
    FIELD(speed).AtLeast(0);
    FIELD(acceleration);
    FIELD(angularSpeed).AtLeast(0);
    FIELD(updateRotation);
    FIELD(stoppingDistance);
    FIELD(radius);
    FIELD(baseOffset);
    FIELD(obstacleAvoidance);
    FIELD(avoidancePriority);
    FIELD(autoTraverseOffMeshLink);
}

NavMeshAgent::NavMeshAgent() : walker(std::make_unique<NavWalker>(*this)) {}

// Defined here because destroying the unique_ptr needs the full NavWalker type, which the header
// only declares.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Validate(Validation& check) const {
    check.Require(radius >= 0, "radius", "must not be negative");
    check.Require(acceleration >= 0, "acceleration", "must not be negative");
}

void NavMeshAgent::OnEnable() {
    // The crowd keeps a bare pointer to the walker, so each Add needs the matching Remove in
    // OnDisable before the walker is destroyed.
    Service<NavWorld>().Crowd().Add(*walker);
    walker->Leave();
}

void NavMeshAgent::OnDisable() {
    Service<NavWorld>().Crowd().Remove(*walker);
    walker->Leave();
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    // Off the mesh the target is dropped, not kept for later, so the caller has to ask again.
    if (!walker->Sync()) return false;
    walker->SetDestination(target);
    return true;
}

Vec3 NavMeshAgent::Destination() const {
    return walker->Destination();
}

void NavMeshAgent::ResetPath() {
    walker->ResetPath();
}

bool NavMeshAgent::HasPath() const {
    return walker->HasPath();
}

bool NavMeshAgent::PathPending() const {
    return walker->IsPending();
}

NavMeshPathStatus NavMeshAgent::PathStatus() const {
    // The result is ignored on purpose of order: syncing comes first so that the status read next
    // is current, on the mesh or off it.
    walker->Sync();
    return walker->Status();
}

float NavMeshAgent::RemainingDistance() const {
    return walker->Sync() ? walker->RemainingDistance() : 0;
}

Vec3 NavMeshAgent::Velocity() const {
    return walker->velocity;
}

void NavMeshAgent::SetVelocity(const Vec3& velocity) {
    walker->Drive(velocity);
}

void NavMeshAgent::Move(const Vec3& offset) {
    if (walker->Sync()) walker->Slide(offset);
}

bool NavMeshAgent::Warp(const Vec3& position) {
    return walker->Warp(position);
}

bool NavMeshAgent::IsOnNavMesh() const {
    return walker->Sync();
}

bool NavMeshAgent::IsOnOffMeshLink() const {
    return walker->Link().has_value();
}

OffMeshLinkData NavMeshAgent::CurrentOffMeshLinkData() const {
    // Away from a link this is a default value, so IsOnOffMeshLink tells whether the data means
    // anything.
    return walker->Link().value_or(OffMeshLinkData());
}

void NavMeshAgent::CompleteOffMeshLink() {
    walker->CompleteLink();
}

} // namespace Engine

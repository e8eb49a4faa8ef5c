/*
 * Three ways to carry out an actor's movement calls: writing its transform directly, steering a
 * navigation agent, or turning one pivot while the actor stands as an obstacle. Turning done by
 * hand goes through `TurnTowards`, while an agent given a turning speed turns itself on its way to
 * a destination. The agent version keeps state between calls: who does the turning, and whether
 * its avoidance priority is pinned against changes by skills.
 */
#include "game/Actor/Movement/ActorMovements.h"

#include "engine/Core/Time.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshObstacle.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "framework/Utils/Extensions/NavmeshExtension.h"

namespace Quorvane2::inline Actors {

namespace {

constexpr float ArrivalThreshold = 0.1f;

// The height of `direction` is dropped so that the target facing stays level, and a direction with
// no ground part keeps the present facing. At `rotateSpeed` 10 and a frame of 0.02 s the blend is
// 0.2, so 90 degrees off becomes 72.
void TurnTowards(Transform& transform, const Vec3& direction, float rotateSpeed, bool immediately, float yaw = 0) {
    if (IsZero(Flat(direction))) return;
    const Quat facing = LookRotation(Flat(direction)) * AngleAxis(yaw, Axis::Up);
    transform.SetRotation(immediately ? facing : Slerp(transform.Rotation(), facing, Time::DeltaTime() * rotateSpeed));
}

} // namespace

ENGINE_TYPE(ActorBasicMovement, BaseMono) {
    FIELD(radius);
}

void ActorBasicMovement::MovePosition(const Vec3& position, float speed, float rotateSpeed, float) {
    const Vec3 here = GetTransform().Position();
    // Turns before the step, while the difference still points at the target; on arrival it is
    // zero and the facing stays.
    Rotate(position - here, rotateSpeed, false);
    Warp(MoveTowards(here, position, speed * Time::DeltaTime()));
}

void ActorBasicMovement::MoveDirection(const Vec3& direction, float speed) {
    Move(Normalized(Flat(direction)) * speed * Time::DeltaTime());
}

void ActorBasicMovement::Rotate(const Vec3& direction, float rotateSpeed, bool immediately) {
    TurnTowards(GetTransform(), direction, rotateSpeed, immediately);
}

ENGINE_TYPE(ActorNavmeshAgentMovement, BaseMono) {
    FIELD(isNoneQuality);
}

void ActorNavmeshAgentMovement::Validate(Validation& check) const {
    if (!GetComponent<NavMeshAgent>()) check.Fail("", "this movement needs a NavMeshAgent on its object");
}

const Ref<NavMeshAgent>& ActorNavmeshAgentMovement::Agent() const {
    BehaviourExtension::GetAndCacheComponent(GetSceneObject(), _agent);
    return _agent;
}

// Unpins the priority and restores avoidance, so that neither setting carries over from an actor's
// previous life.
void ActorNavmeshAgentMovement::InitProperties(int avoidancePriorityNormal, float acceleration) {
    Agent()->acceleration = acceleration;
    FixedAvoidancePriority(false, avoidancePriorityNormal);
    EnableMovementCollision();
}

void ActorNavmeshAgentMovement::MovePosition(const Vec3& position, float speed, float rotateSpeed,
                                             float stoppingDistance) {
    NavMeshAgent& agent = *Agent();
    if (!agent.IsActiveAndEnabled()) return;
    agent.stoppingDistance = stoppingDistance;
    agent.speed = speed;
    // Set at every call, because `Rotate` switches it off. A speed of 2 becomes 720 degrees a
    // second; 0 still leaves the turning to the agent, which then cannot turn.
    agent.updateRotation = rotateSpeed >= 0;
    if (agent.updateRotation) agent.angularSpeed = rotateSpeed * 360;
    agent.SetDestination(position);
}

void ActorNavmeshAgentMovement::MoveDirection(const Vec3& direction, float speed) {
    Agent()->speed = speed;
    Agent()->SetVelocity(Normalized(Flat(direction)) * speed);
}

void ActorNavmeshAgentMovement::Rotate(const Vec3& direction, float rotateSpeed, bool immediately) {
    // Otherwise the agent would turn the model back along its path. It stays off until a
    // `MovePosition` with a `rotateSpeed` of 0 or more.
    Agent()->updateRotation = false;
    TurnTowards(GetTransform(), direction, rotateSpeed, immediately);
}

void ActorNavmeshAgentMovement::Stop() {
    if (!Agent()->IsActiveAndEnabled()) return;
    Agent()->ResetPath();
    // Clearing the path is not enough: `MoveDirection` sets a velocity without any path.
    Agent()->SetVelocity({});
}

void ActorNavmeshAgentMovement::Warp(const Vec3& pos) {
    // A warp in the middle of a roll or while hidden therefore ends the disabled state early.
    EnableMovement();
    Agent()->Warp(pos);
}

void ActorNavmeshAgentMovement::FixedAvoidancePriority(bool isActive, int priority) {
    _isFixedAvoidancePriority = isActive;
    if (Agent()) Agent()->avoidancePriority = priority;
}

void ActorNavmeshAgentMovement::SetPriorityUnlessFixed(int priority) {
    if (!_isFixedAvoidancePriority && Agent()) Agent()->avoidancePriority = priority;
}

void ActorNavmeshAgentMovement::Move(const Vec3& amount) {
    // Root motion that arrives while the agent is disabled, as during a roll, is dropped.
    if (Agent()->IsActiveAndEnabled()) Agent()->Move(amount);
}

bool ActorNavmeshAgentMovement::IsReachDestination() const {
    return Agent() && NavmeshExtension::IsReachDestination(*Agent(), ArrivalThreshold);
}

void ActorNavmeshAgentMovement::DisableMovement() {
    Agent()->SetEnabled(false);
}

void ActorNavmeshAgentMovement::EnableMovement() {
    Agent()->SetEnabled(true);
}

void ActorNavmeshAgentMovement::DisableMovementCollision() {
    Agent()->obstacleAvoidance = ObstacleAvoidance::None;
}

void ActorNavmeshAgentMovement::EnableMovementCollision() {
    // With `isNoneQuality` set, enabling changes nothing, so callers may pair the two calls
    // without knowing the setting.
    Agent()->obstacleAvoidance = isNoneQuality ? ObstacleAvoidance::None : ObstacleAvoidance::LowQuality;
}

float ActorNavmeshAgentMovement::Radius() const {
    return Agent()->radius;
}

void ActorNavmeshAgentMovement::ChangeRadius(float radius) {
    Agent()->radius = radius;
}

ENGINE_TYPE(ActorObstacleMovement, BaseMono) {
    FIELD(radius);
    FIELD(rotatePivot);
    FIELD(rotateOffset);
}

void ActorObstacleMovement::Validate(Validation& check) const {
    if (!GetComponent<NavMeshObstacle>()) check.Fail("", "this movement needs a NavMeshObstacle on its object");
}

const Ref<NavMeshObstacle>& ActorObstacleMovement::Obstacle() {
    BehaviourExtension::GetAndCacheComponent(GetSceneObject(), _navMeshObstacle);
    return _navMeshObstacle;
}

void ActorObstacleMovement::Rotate(const Vec3& direction, float rotateSpeed, bool immediately) {
    // Only the pivot turns, not the actor's own transform. With an offset of 90, a target at yaw 0
    // brings the pivot to yaw 90.
    if (rotatePivot) TurnTowards(*rotatePivot, direction, rotateSpeed, immediately, rotateOffset);
}

void ActorObstacleMovement::DisableMovement() {
    Obstacle()->SetEnabled(false);
}

void ActorObstacleMovement::EnableMovement() {
    Obstacle()->SetEnabled(true);
}

} // namespace Quorvane2::inline Actors

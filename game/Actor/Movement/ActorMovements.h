#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Actor/Movement/IActorMovement.h"

namespace Engine {
class NavMeshAgent;
class NavMeshObstacle;
} // namespace Engine

namespace Quorvane2::inline Actors {

/// Moves the transform itself, in straight lines and through anything.
class ActorBasicMovement : public BaseMono, public IActorMovement {
public:
    /// Lands exactly on `position`, whatever the stopping distance.
    void MovePosition(const Vec3& position, float speed, float rotateSpeed, float stoppingDistance) override;
    void MoveDirection(const Vec3& direction, float speed) override;
    void Rotate(const Vec3& direction, float rotateSpeed, bool immediately) override;
    void Warp(const Vec3& pos) override { GetTransform().SetPosition(pos); }
    void Move(const Vec3& amount) override { Warp(GetTransform().Position() + amount); }
    float Radius() const override { return radius; }
    void ChangeRadius(float newRadius) override { radius = newRadius; }

private:
    DESCRIBED(ActorBasicMovement);

    float radius = 1;
};

/// Drives the navigation agent on its object.
class ActorNavmeshAgentMovement : public BaseMono, public IActorMovement {
public:
    void InitProperties(int avoidancePriorityNormal, float acceleration) override;

    /// `rotateSpeed` is in whole turns a second.
    void MovePosition(const Vec3& position, float speed, float rotateSpeed, float stoppingDistance) override;
    void MoveDirection(const Vec3& direction, float speed) override;
    void Rotate(const Vec3& direction, float rotateSpeed, bool immediately) override;
    void Stop() override;

    /// Also enables the agent.
    void Warp(const Vec3& pos) override;
    void OnSkillBeginMove(int avoidancePriorityAttack) override { SetPriorityUnlessFixed(avoidancePriorityAttack); }
    void OnSkillStopMove(int avoidancePriorityNormal) override { SetPriorityUnlessFixed(avoidancePriorityNormal); }
    void FixedAvoidancePriority(bool isActive, int priority) override;
    void Move(const Vec3& amount) override;
    bool IsReachDestination() const override;

    void DisableMovement() override;
    void EnableMovement() override;
    void OnHiding() override { DisableMovement(); }
    void OnUnHide() override { EnableMovement(); }
    void OnBeginRoll() override { DisableMovement(); }
    void OnStopRoll() override { EnableMovement(); }

    void DisableMovementCollision() override;
    void EnableMovementCollision() override;
    float Radius() const override;
    void ChangeRadius(float radius) override;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(ActorNavmeshAgentMovement);

    /// Empty when the object has no agent.
    const Ref<NavMeshAgent>& Agent() const;
    void SetPriorityUnlessFixed(int priority);

    bool isNoneQuality = false; ///< It never steers round other agents.
    mutable Ref<NavMeshAgent> _agent;
    bool _isFixedAvoidancePriority = false;
};

/// For an actor that never walks: it turns one part of the model, and is an obstacle to those that do.
class ActorObstacleMovement : public BaseMono, public IActorMovement {
public:
    void Rotate(const Vec3& direction, float rotateSpeed, bool immediately) override;
    void Warp(const Vec3& pos) override { GetTransform().SetPosition(pos); }
    void DisableMovement() override;
    void EnableMovement() override;
    float Radius() const override { return radius; }
    void ChangeRadius(float newRadius) override { radius = newRadius; }
    void SetRotatePivot(Transform* pivot) { rotatePivot = pivot; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(ActorObstacleMovement);

    const Ref<NavMeshObstacle>& Obstacle();

    float radius = 1;
    Ref<Transform> rotatePivot; ///< Without one it never turns.
    float rotateOffset = 0;     ///< Degrees of yaw added to every facing.
    Ref<NavMeshObstacle> _navMeshObstacle;
};

} // namespace Quorvane2::inline Actors

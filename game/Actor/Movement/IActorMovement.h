#pragma once

#include "engine/Math/Vectors.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {

/// What moves and turns an actor, which never touches its own transform. Its template decides which kind it carries.
/// What a kind has no means to do, it accepts and ignores.
class IActorMovement {
public:
    /// At every spawn.
    virtual void InitProperties(int /*avoidancePriorityNormal*/, float /*acceleration*/) {}

    /// A negative `rotateSpeed` leaves the turning to the caller.
    virtual void MovePosition(const Vec3& /*position*/, float /*speed*/, float /*rotateSpeed*/,
                              float /*stoppingDistance*/) {}

    /// Along the ground; only the direction of `direction` counts.
    virtual void MoveDirection(const Vec3& /*direction*/, float /*speed*/) {}

    /// Unless `immediately`, closes `rotateSpeed` times the frame time of the angle that is left.
    virtual void Rotate(const Vec3& direction, float rotateSpeed, bool immediately) = 0;
    virtual void Stop() {}
    virtual void Warp(const Vec3& pos) = 0;

    virtual void OnSkillBeginMove(int /*avoidancePriorityAttack*/) {}
    virtual void OnSkillStopMove(int /*avoidancePriorityNormal*/) {}

    /// Sets the priority and, while `isActive`, keeps skills from changing it.
    virtual void FixedAvoidancePriority(bool /*isActive*/, int /*priority*/) {}

    /// Root motion.
    virtual void Move(const Vec3& /*amount*/) {}

    virtual void OnHiding() {}
    virtual void OnUnHide() {}
    virtual bool IsReachDestination() const { return false; }
    virtual void DisableMovement() {}
    virtual void EnableMovement() {}
    virtual void OnBeginRoll() {}
    virtual void OnStopRoll() {}
    virtual void DisableMovementCollision() {}
    virtual void EnableMovementCollision() {}
    virtual float Radius() const = 0;
    virtual void ChangeRadius(float radius) = 0;

protected:
    ~IActorMovement() = default;
};

} // namespace Quorvane2::inline Actors

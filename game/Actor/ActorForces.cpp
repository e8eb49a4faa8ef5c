#include <algorithm>
#include <utility>

#include "engine/Core/Time.h"
#include "game/Actor/Actor.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

namespace {

/// A knock-down lasts this much longer than its force says, for the fall, and never less than the minimum.
constexpr float KnockdownFallTime = 1;
constexpr float MinKnockdownTime = 1.5f;

/// Seconds without a pull after which the actor can be pulled in full again.
constexpr float PullRecoveryTime = 1;

} // namespace

bool Actor::IgnoreDamageForce() const {
    return currentSkill && currentSkill->IgnoreDamageForce();
}

bool Actor::CanBeKnockBack() const {
    return !IgnoreDamageForce() && !isSkillMoving && !isIgnoreKnockBack && !IsKnockingDown() && config->canBeKnockBack;
}

bool Actor::CanBeKnockDown() const {
    return !IgnoreDamageForce() && !KnockdownResist() && config->canBeKnockDown;
}

bool Actor::CanGetHitAnim() const {
    return !IsStaggering() && !IsKnockingDown() && config->canGetHitAnim;
}

CombinedDamageForceData Actor::EvaluateDamageForce(CombinedDamageForceData force) const {
    const bool isHeld = damageForce.type == DamageForceType::Knockdown || damageForce.type == DamageForceType::Pull;
    if (isHeld && force.IsRunning() && !force.overrideCurrentDamageForce && force.type != DamageForceType::Pull) {
        force.type = DamageForceType::None;
    }
    if (force.addToCurrentDamageForce) {
        force.force += damageForce.force;
        force.duration += damageForce.duration;
    }
    return force;
}

CombinedDamageForceData Actor::EvaluateDamageForceSecond(CombinedDamageForceData force) {
    if (force.type == DamageForceType::Pull && !CanBePulled()) force.type = DamageForceType::None;
    if (force.type == DamageForceType::Knockdown) {
        force.duration = std::max(force.duration + KnockdownFallTime, MinKnockdownTime);
        if (!CanBeKnockDown()) {
            force.type = DamageForceType::KnockBack;
            force.duration -= KnockdownFallTime;
        }
    }
    if (force.type == DamageForceType::KnockBack && !CanBeKnockBack()) force.type = DamageForceType::None;
    return force;
}

void Actor::HandleDamageForce(DamageType, CombinedDamageForceData force) {
    force = EvaluateDamageForceSecond(force);
    if (force.type == DamageForceType::Pull) {
        _pullHp -= damageForce.duration;
        damageForce = force;
    } else if (force.type == DamageForceType::KnockBack) {
        damageForce = force;
        if (!CanGetHitAnim()) return;
        ToIdleState(); // so that an actor that is reeling already starts again
        if (Alive()) ChangeState<GetHitState>(force);
    }
}

void Actor::UpdateDamageForce() {
    const float deltaTime = Time::DeltaTime();
    const float sense = damageForce.reverse ? -1 : 1;

    if (IsPulling()) {
        _lastTimePull = Time::Now();
        const Vec3 toCenter = damageForce.centerPosition - Position();
        if (const float speed = Length(toCenter) * damageForce.force; speed > 0) {
            const Vec3 pull =
                EvaluatePullForce(Normalized(toCenter) * (speed * sense), damageForce.force, damageForce.canPullEscape);
            ActorMovement().MoveDirection(Normalized(pull), Length(pull));
        }
    } else if ((IsKnockingBack() || IsKnockingDown()) && damageForce.force > 0) {
        // Turning it to where it faces already keeps an agent from turning to where it is pushed.
        RotateDirection(GetTransform().Forward(), config->rotateSpeed, false);
        ActorMovement().MoveDirection(damageForce.hitDirection, damageForce.force * sense);
        damageForce.force -= damageForce.force * config->knockBackDeceleration * deltaTime;
        isPushSpent = damageForce.force <= 0;
    } else if (std::exchange(isPushSpent, false)) {
        StopMovement(); // an agent goes on at the velocity it was given until it is told otherwise
    }

    if (damageForce.IsRunning()) {
        damageForce.duration -= deltaTime;
        if (!damageForce.IsRunning()) {
            StopMovement();
            ResetKnockBack();
        }
    }
    if (!IsPulling() && Time::Now() - _lastTimePull > PullRecoveryTime) _pullHp = MaxPullHp;
}

} // namespace Quorvane2::inline Actors

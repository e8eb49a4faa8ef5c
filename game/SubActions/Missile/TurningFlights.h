#pragma once

#include "game/SubActions/Missile/MissileFlyAction.h"

namespace Velmora::inline Events {
class Event;
}

namespace Quorvane2::inline SubActions {

/// Jumps from enemy to enemy. Its hit action must not end it.
class MissileFlyRicochetAction : public MissileFlyAction {
public:
    void OnHit(Object& target) override;

protected:
    void Launch(const MissileSetupData& setup) override;
    void Fly() override;

private:
    DESCRIBED(MissileFlyRicochetAction);

    void Jump();
    void Head(const Vec3& direction);

    float speed = 0;
    float penetrateDamageBonus = 0; ///< For each taker that a piercing shooter's missile passes after its last jump.
    ParameterSelector jumpChance;   ///< Of `jumpCount` jumps in place of `defaultJumpCount`.
    ParameterSelector jumpCount;
    ParameterSelector skippedJumpDamageBonus; ///< Above 0, jumps leave the damage as it is.
    ParameterSelector jumpDamageBonusParam;
    ParameterSelector critBonusParam;
    int defaultJumpCount = 0;
    float jumpDamageBonus = 0;
    bool canCriticalAfterJump = true;

    Vec3 _destination;
    float _range = 0;
    int _jump = 0;
    bool _isPenetrateRanged = false;
    bool _isSkippedJumpDamageBonus = false;
    float _totalJumpDamageBonus = 0;
    Ref<DamageTakerCollection> enemyCollection;
    DamageTakerSet enemies; ///< Those it has been aimed at.
    DamageTakerSet hit;
};

enum class BoomerangState { FlyForward, FlyBackward, Stop };

/// Slows on its way out and speeds back to its thrower, hitting everyone again. Its hit action must not end it.
class MissileFlyBoomerangAction : public MissileFlyAction {
public:
    BoomerangState State() const { return state; }
    float ForwardSpeed() const { return speed * (1 + rangeBonusValue); }
    float BackwardSpeed() const { return backSpeed * (1 + rangeBonusValue); }
    float Acceleration() const { return acceleration; }
    float BackAcceleration() const { return backAcceleration; }

    void OnHit(Object& target) override;
    void OnHitObstacle(Object& target) override;

protected:
    void Launch(const MissileSetupData& setup) override;
    void Fly() override;
    virtual void OnStop() {}
    virtual void OnReachDestination();

private:
    DESCRIBED(MissileFlyBoomerangAction);

    void FlyForward();
    void FlyBackward();

    Ref<Event> boomerangComebackHitEvent;
    ParameterSelector rangeBonus; ///< Scales its speeds.
    float speed = 0;
    float acceleration = 20;
    float backSpeed = 0;
    float backAcceleration = 20;
    bool penetrate = true; ///< Otherwise it turns at its first hit.

    BoomerangState state = BoomerangState::FlyForward;
    float flySpeed = 0;
    Vec3 direction;
    Vec3 destination;
    Vec3 reachDestinationPos; ///< Where it turned.
    float rangeBonusValue = 0;
};

/// Is lobbed at its target, or as far as the shot reaches. When no arc at its angle gets there, it just drops.
class MissileFlyTrajectoryAction : public MissileFlyAction {
public:
    void OnHitObstacle(Object& target) override;
    void Validate(Validation& check) const override;

protected:
    void Launch(const MissileSetupData& setup) override;
    void Fly() override;

private:
    DESCRIBED(MissileFlyTrajectoryAction);

    Vec3 LaunchVelocity(const Vec3& way, float range) const;

    float angle = 0;                ///< Degrees above the horizontal.
    bool closerHigherAngle = false; ///< That is for the full range; nearer, it steepens towards 90.
    float gravity = 0;
    bool snapToTarget = false;
    bool updateRotation = true;
    bool isHitRotate = true; ///< The effect of its landing faces the way it flew.
    Vec3 hitOffset;

    Vec3 velocity;
    Vec3 _defaultLaunchPos;
};

} // namespace Quorvane2::inline SubActions

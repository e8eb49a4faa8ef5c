#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Routine.h"
#include "game/Actor/InputSkillIndex.h"
#include "game/Combat/BuffData.h"
#include "game/Combat/IDamageSource.h"
#include "game/Skills/Weapons/IEquipmentAttachable.h"

namespace Engine {
class Animator;
class AnimatorController;
} // namespace Engine

namespace Quorvane2 {
inline namespace Collections {
class DamageTakerCollection;
}
inline namespace Items {
class WeaponData;
}
inline namespace ParameterSystem {
class Parameters;
}
inline namespace Skills {
class Skill;
}
inline namespace SubCombat {
class BuffType;
}
} // namespace Quorvane2

namespace Quorvane2::inline Actors {

/// How an animator state is played.
struct AnimationOptions {
    int layer = 0;
    float speed = 1;
    bool fade = false;         ///< Cross-fades over 0.1 s, instead of cutting.
    bool isLocomotion = false; ///< Any other state counts as playing until the animator is back in locomotion.
};

/// How skills, items, sub-actions and states drive a fighter. Every actor deals damage and can carry weapons.
class IActor : public IDamageSource, public IEquipmentAttachable {
public:
    // What it is and where

    /// Shown in a menu, not fighting.
    virtual bool IsPreview() const = 0;
    virtual bool Destroyed() const = 0;

    /// The point on the body at which shots and texts aim; the origin for a model that has none.
    virtual Vec3 LockPosition() const = 0;
    virtual Vec3 HeadPosition() const = 0;

    /// Only the hero has a stat sheet.
    virtual Parameters* GetParameters() const = 0;
    virtual void SetParameters(Parameters* value) = 0;
    virtual float RunSpeed() const = 0;
    virtual float RotateSpeed() const = 0;
    virtual float MeleeAttackSpeedBonus() const = 0;

    /// Rolled afresh at every call.
    virtual bool IsPenetrateRanged() const = 0;

    // Life and death

    virtual float HpRatio() const = 0;
    virtual Signal<float, float>& OnHpChanged() = 0;
    virtual bool IsUnderStatusEffect(StatusEffectType type) const = 0;

    /// Ends every status effect, and the running force.
    virtual void ClearNegativeStatusEffects() = 0;
    virtual void TurnOffHitBox() = 0;
    virtual void TurnOnHitBox() = 0;
    virtual void ToIdleState() = 0;
    virtual void ToDeadState(const CombinedDamageForceData& damageForce) = 0;
    virtual void InstantDead(const CombinedDamageForceData& damageForce) = 0;
    virtual void OnRevive() = 0;

    /// Raises `OnDespawnEvent` and returns the actor to the pools, inside the call.
    virtual void Despawn(const Vec3& position) = 0;
    virtual Signal<IActor&>& OnDespawnEvent() = 0;

    // Aiming. Distances are measured on the ground plane.

    virtual Vec3 ForwardDirection() const = 0;
    virtual Vec3 GetMoveDirection() const = 0;
    virtual IDamageTaker* AimedEnemy() const = 0;

    /// The aimed enemy's lock position, or else as far along the aim as the current or next skill reaches.
    virtual Vec3 GetAimPosition() = 0;

    virtual DamageTakerCollection& AllyCollection() const = 0;
    virtual DamageTakerCollection& EnemyCollection() const = 0;
    virtual IDamageTaker* GetNearestEnemy(float range, const DamageTakerSet* except = nullptr) = 0;
    virtual std::vector<IDamageTaker*> GetEnemyInRadius(const Vec3& position, float range) const = 0;

    /// To the aimed enemy; 1000 without one.
    virtual float GetEnemyDistance() const = 0;
    virtual bool IsEnemyInAttackRange(float offset) = 0;

    /// An invisible actor cannot be targeted.
    virtual bool IsInvisible() const = 0;
    virtual void SetIsInvisible(bool value) = 0;

    // Movement. The two `Move` calls do nothing while a knock-back or a pull moves the actor.

    virtual void Warp(const Vec3& position) = 0;
    virtual void MovePosition(const Vec3& position, float speed, float rotateSpeed, float stoppingDistance) = 0;
    virtual void MoveDirection(const Vec3& direction, float speed) = 0;
    virtual void RotateDirection(const Vec3& direction, float rotateSpeed, bool immediately) = 0;
    virtual void StopMovement() = 0;
    virtual void DisableMovement() = 0;
    virtual void EnableMovement() = 0;
    virtual void EnableMovementCollision() = 0;
    virtual void DisableMovementCollision() = 0;
    virtual float MovementCollisionRadius() const = 0;
    virtual void ChangeMovementCollisionRadius(float radius) = 0;

    /// While set, neither slows nor bonuses change its speed.
    virtual bool DashConstant() const = 0;
    virtual void SetDashConstant(bool value) = 0;

    // Skills and weapons

    virtual WeaponData* GetWeapon() const = 0;
    virtual void SetWeapon(WeaponData* value) = 0;
    virtual WeaponData* GetRangeWeapon() const = 0;
    virtual void SetRangeWeapon(WeaponData* value) = 0;

    /// The routine ends when the actor despawns.
    virtual RoutineHandle StartRoutine(Routine routine) = 0;
    virtual void StopRoutine(const RoutineHandle& routine) = 0;

    virtual void StopCurrentSkill() = 0;
    virtual void OnSkillBeginAttack() = 0;
    virtual void OnSkillEndAttack() = 0;
    virtual void OnSkillCanMoveNextSkill() = 0;
    virtual void OnSkillStopped(Skill& skill) = 0;
    virtual bool DealingDamage() const = 0;
    virtual void SetDealingDamage(bool value) = 0;

    /// Whether the button that started a skill, at press number `inputIndex`, has been let go since.
    virtual bool GetChargingInputRelease(int inputIndex, InputSkillIndex inputSkillIndex) const = 0;

    /// Perfectly timed shots in a row, and the time of the last.
    virtual int RangedPerfectCount() const = 0;
    virtual void SetRangedPerfectCount(int value) = 0;
    virtual float LastTimeRangedPerfect() const = 0;
    virtual void SetLastTimeRangedPerfect(float value) = 0;

    virtual void AddBuff(BuffData& buff) = 0;
    virtual void RemoveBuff(BuffData& buff) = 0;
    virtual bool IsBuffActivated(BuffData::BuffType buffType) const = 0;
    virtual Signal<>& OnBuffChangedEvent() = 0;

    // Animation

    /// Null while the actor has no model.
    virtual Animator* GetAnimator() const = 0;
    virtual void OverrideAnimator(AnimatorController& controller) = 0;
    virtual void PlayAnimation(const std::string& animName, const AnimationOptions& options = {}) = 0;

    /// From the start of any state but locomotion until the animator is back in that.
    virtual bool IsPlayingAnim() const = 0;
    virtual void SetIsPlayingAnim(bool value) = 0;
    virtual void SetAnimatorSpeed(float speed) = 0;
    virtual void SetRootMotionMult(float mult) = 0;

    /// Sets the walk blend, where y is forward: at once, or easing towards it.
    virtual void UpdateLocomotion(Vec2 vel) = 0;
    virtual void UpdateLocomotion(Vec2 vel, float deltaTime) = 0;

    // Effects and texts

    virtual void TurnOffVisual() = 0;
    virtual void TurnOnVisual() = 0;
    virtual void ApplyMaterial(bool isInvisible) = 0;
    virtual void PlayTrailFx() = 0;
    virtual void StopTrailFx() = 0;
    virtual void PlayPassiveBuffFx(const BuffType& buffType) = 0;
    virtual void StopPassiveBuffFx(const BuffType& buffType) = 0;
    virtual void StartDash() = 0;
    virtual void StopDash() = 0;
    virtual void OnBeginRoll() = 0;
    virtual void OnStopRoll() = 0;
    virtual void SpawnStatusText(const std::string& text, const Vec3& position) = 0;
    virtual void SpawnSkillText(const std::string& text, const Vec3& position) = 0;

protected:
    ~IActor() = default;
};

} // namespace Quorvane2::inline Actors

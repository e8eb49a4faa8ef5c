#pragma once

#include <string>
#include <vector>

#include "game/Actor/IActor.h"
#include "game/Items/ItemTypes.h"
#include "game/SubActions/SubAction.h"

namespace Engine {
class Sprite;
}

namespace Velmora::inline Variables {
class FloatVariable;
}

namespace Quorvane2::inline Skills {

class SkillPartialAction;

enum class SkillType { None };

/// A pair of clips: one for when a charge begins, one for its release.
struct RandomPoseAnim {
    std::string startAnim;
    float startAnimSpeed = 0;
    std::string endAnim;
    float endAnimSpeed = 0;
};

/// An ability of any fighter. Each owner attaches a copy of the asset to itself, and uses that.
/// A use is a routine on the owner, steered by the events of the clip it plays. The charge is spent when the use stops,
/// so a cooldown counts from its end.
class Skill : public BaseSO, public ISubActionDataProvider<Ref<Skill>> {
public:
    static constexpr int MaxChargeCount = 1;

    /// How many copies have been made. Each takes the next number as its `SourceAttackId`.
    static int SkillIndex();
    static void SetSkillIndex(int value);

    // Its owner

    /// An item attaches its skills to no one until it is worn.
    void Attach(IActor* owner);
    void Detach();
    IActor* GetActor() const { return actor.Get(); }
    Ref<Skill> Get(Wanted<Ref<Skill>>) final { return this; }

    /// What artifact and pet skills scale their values by.
    void SetPowerAndRank(int newPower, EquipmentRank newRank, float newBaseStat);
    int Power() const { return power; }
    EquipmentRank Rank() const { return rank; }
    float BaseStat() const { return baseStat; }
    void SetupUniqueHit(int index) { specialHitData = index; }
    int SpecialHitData() const { return specialHitData; }

    // A use

    /// Rolls afresh against `usableFlag`, if it has one.
    bool Usable() const;
    bool Available() const { return !performing && (chargeCount > 0 || Cooldown() <= 0); }

    /// Does not ask whether it is available. It and `Stop` do nothing when there is nothing to change.
    void Use(int newAttackIndex = -1, int newInputIndex = -1, InputSkillIndex startedBy = InputSkillIndex::None);
    void Stop();
    bool Performing() const { return performing; }

    /// Whether the use has finished, by the subclass's own lights; and that, once the attack delay is over.
    virtual bool IsStopConditionMet() const = 0;
    bool IsFinalStopConditionMet() const { return _delayTime <= 0 && IsStopConditionMet(); }

    int AttackIndex() const { return attackIndex; }
    int InputIndex() const { return inputIndex; }
    InputSkillIndex GetInputSkillIndex() const { return inputSkillIndex; }
    bool IsCanMoveNextSkill() const { return isCanMoveNextSkill; }

    /// Whether its button does anything while it performs, and what.
    virtual bool CanPerformingUseSkill() const { return canPerformingUseSkill; }
    virtual void OnPerformingUseSkill() {}

    /// A roll or an artifact cuts it short.
    virtual void OnRollCancel() {}

    // Cooldown

    /// Seconds for a charge. A bonus can halve it at most.
    float Cooldown() const;

    /// The part still to run: from 1 down to 0.
    float CooldownRatio() const { return cooldownRatio; }
    float ElapsedTime() const { return elapsedTime; }
    int ChargeCount() const { return chargeCount; }
    float CooldownBonus() const { return cooldownBonus; }
    void SetCooldownBonus(float value) { cooldownBonus = value; }

    /// Both move the cooldown on: by seconds, or by a fraction of its length.
    void UpdateCooldown(float deltaTime);
    void ReduceCooldownPercent(float percent) { UpdateCooldown(Cooldown() * percent); }
    void SetCooldown(float skillCooldown, int skillCharge);

    /// Turns gathered time into a charge.
    void ValidateCooldown();
    void CheckCoolDownFirstTime();

    /// Raised after every use, stop and change of the cooldown, if `triggerChanged` is set.
    Signal<> OnChangedEvent;
    void TriggerChanged() const;

    // Aim and reach

    virtual float Range() const { return AimRange(); }
    float AimRange() const { return range * (1 + RangeBonus()); }
    float RangeBonus() const { return OwnerValue(rangeBonus); }
    virtual float Radius() const { return radius * (1 + RadiusBonus()); }
    float RadiusBonus() const { return OwnerValue(radiusBonus); }

    /// How the hero's aim assist searches for this skill.
    float AimAssistAngle() const { return aimAssistAngle; }
    virtual bool IsAimFollowAngle() const { return false; }
    virtual bool IncludeAlly() const { return false; }
    virtual bool AllyAimed() const { return false; }
    virtual void SetupAllyAimed(bool /*allyAimedValue*/) {}

    /// The owner's aim, or what that was at `CacheInput` during this use.
    Vec3 GetAimedDirection() const;
    virtual Vec3 GetAimedPosition() const;
    IDamageTaker* GetAimedEnemy() const;
    void CacheInput();
    void ResetCachedInput() { useCachedInput = false; }

    // Damage

    /// The owner's, with this skill's bonus and identity.
    virtual DamageSourceData GetDamageSourceData() const;
    float DamageBonus() const { return damageBonus; }
    void SetDamageBonus(float value) { damageBonus = value; }

    /// Status effects from skills of one id stack with one another.
    int SourceAttackId() const { return sourceAttackId; }
    void SetSourceAttackId(int value) { sourceAttackId = value; }

    // Events of the owner's clip, which reach the current skill

    virtual void OnBeginHit(int /*index*/) {}
    virtual void OnStopIndicator(int /*index*/) {}
    virtual void OnBeginMove(int /*index*/) {}
    virtual void OnStopMove(int /*index*/) {}
    virtual void OnBeginTracking(int /*index*/) {}
    virtual void OnStopTracking(int /*index*/) {}
    virtual void OnBeginTrail(int /*index*/) {}
    virtual void OnStopTrail(int /*index*/) {}
    virtual void OnPrepareShoot(int /*index*/) {}
    virtual void OnChargeFull(int /*index*/) {}
    virtual void OnShoot(int /*index*/) {}
    virtual void OnAnimationMove(const Vec3& /*deltaPosition*/) {}

    /// Fires the partial actions of that index.
    virtual void OnCustomEvent(int index);
    virtual void OnFeedbackEvent(int /*index*/) {}
    virtual void OnEndAttack() {}
    void OnCanMoveNextSkill() { isCanMoveNextSkill = true; }

    // Settings that others read

    const std::string& Title() const { return title; }
    SkillType Type() const { return type; }
    const Ref<Sprite>& Icon() const { return icon; }
    virtual std::string GetDesc() const { return desc; }
    bool IgnoreDamageForce() const { return ignoreDamageForce; }
    bool CanRecast() const { return canRecast; }
    void SetCanRecast(bool value) { canRecast = value; }
    bool CanRollCancel() const { return canRollCancel; }
    bool CanInvisible() const { return canInvisible; }
    bool TurnOffWeapon() const { return turnOffWeapon; }
    bool TurnOnRangeWeapon() const { return turnOnRangeWeapon; }

    /// Whether a pet that has this as its spawn skill starts hidden.
    virtual bool TurnOffVisual() const { return false; }

protected:
    void OnCopiedFrom(const BaseSO& source) override;

    virtual void OnAttach();
    virtual void OnDetach();

    /// The steps of a use, in order. `IEPerform` begins once the attack delay is over.
    virtual void PrepareSkill() {}
    virtual Routine IEPerform();
    virtual void DoStop() {}

    /// How a skill that runs beside the current one ends itself. It leaves the owner's animation alone.
    virtual void StopQuickActionSkill();

    /// The owner's stat of that name; 0 when there is no owner or no such stat.
    float OwnerValue(const ParameterSelector& selector) const;

    std::string title;
    std::string desc;
    float cooldown = 0;
    float range = 10;
    float radius = 0.5f;
    float rootMotionMult = 1; ///< For subclasses to hand to the owner.

    Ref<IActor> actor;
    float damageBonus = 0;
    float cooldownBonus = 0;

private:
    DESCRIBED(Skill);

    Routine IEDelay();
    void BeginPerform();
    void SpendCharge();
    void StopRoutines();
    void AnnounceStop();

    SkillType type = SkillType::None;
    Ref<Sprite> icon;
    bool triggerChanged = false;
    Ref<FloatVariable> usableFlag;
    bool ignoreDamageForce = false;
    bool canRecast = false;
    bool canRollCancel = false;
    bool turnOffWeapon = false;     ///< The melee weapon is hidden during the attack.
    bool turnOnRangeWeapon = false; ///< The ranged weapon is shown.
    bool canInvisible = false;
    float aimAssistAngle = 180;         ///< Degrees to either side; 0 turns aim assist off.
    bool needCoolDownFirstTime = false; ///< A fresh copy starts empty.
    ParameterSelector rangeBonus;
    ParameterSelector radiusBonus;
    std::vector<Ref<SkillPartialAction>> skillPartialActions;
    float delayAttack = 0;
    bool notCoolDownWhenPerforming = false;
    bool canPerformingUseSkill = false;
    ParameterSelector bonusReduceCooldownSelector; ///< A value above 0 is added to the cooldown bonus on attach.

    float elapsedTime = 0; ///< Seconds gathered towards the next charge.
    float cooldownRatio = 0;
    int chargeCount = 0;

    bool performing = false;
    int uses = 0; ///< Tells a use from the next, which a stop in its first step may already have begun.
    int attackIndex = -1;
    int inputIndex = 0;
    InputSkillIndex inputSkillIndex = InputSkillIndex::None;
    int sourceAttackId = 0;
    bool isCanMoveNextSkill = false;
    RoutineHandle _performRoutine;
    RoutineHandle _delayRoutine;
    float _delayTime = 0;

    bool useCachedInput = false;
    Vec3 cachedAimedDirection;
    Vec3 cachedAimedPosition;
    Ref<IDamageTaker> cachedAimedEnemy;

    int power = 0;
    EquipmentRank rank = EquipmentRank::Common;
    float baseStat = 0;
    int specialHitData = 0;
};

/// A sub-action that a custom event of its skill's clip fires.
class SkillPartialAction : public SubAction {
public:
    int Index() const { return index; }
    void Trigger(Object& target, IActor* firedBy) override;

    /// The skill that fired it last, and that skill's owner.
    Skill* GetSkill() const { return skill.Get(); }
    IActor* GetActor() const { return actor.Get(); }
    DamageSourceData GetDamageSourceData() const { return actor->GetDamageSourceData(); }

private:
    DESCRIBED(SkillPartialAction);

    int index = 999;
    Weak<Skill> skill;
    Ref<IActor> actor;
};

} // namespace Quorvane2::inline Skills

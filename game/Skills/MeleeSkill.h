#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Effects/ParticleSystem.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Combat/HitFeedback.h"
#include "game/Combat/TeamConfig.h"
#include "game/Skills/HurtBox/HurtBox.h"
#include "game/Skills/Indicator/AttackIndicator.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/Weapon.h"

namespace Engine {
class AnimationClip;
}

namespace Quorvane2::inline Skills {

/// One hit of a melee clip, which its events name by index.
struct MeleeHitData {
    DamageConfig damageConfig;
    Ref<ParticleSystem> trailFxTemplate; ///< Played on the attacker, at the template's own local pose.
    float trailSpeed = 0;
    std::vector<AttachConfig> specificWeaponSlots;
    AttackIndicatorData attackIndicatorData;
};

/// A swing: it plays one clip, turns and lunges with it, and hits through hurt boxes that are live on chosen frames.
class MeleeSkill : public Skill {
public:
    /// Metres beyond which an enemy draws no lunge.
    static constexpr float DashAttackRange = 6;

    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    float AnimSpeed() const { return actor ? animSpeed * (1 + actor->MeleeAttackSpeedBonus()) : animSpeed; }
    float TrackingSpeed() const { return trackingSpeed; }
    float MoveTowardSpeed() const { return actor && actor->IsPreview() ? 0 : moveTowardSpeed; }

    void OnBeginHit(int index) override;
    void OnStopIndicator(int) override { DespawnIndicator(); }
    void OnBeginMove(int index) override;
    void OnStopMove(int index) override;
    void OnBeginTracking(int) override { _tracking = true; }
    void OnStopTracking(int index) override;

    /// An index that names no hit is ignored.
    void OnBeginTrail(int index) override;
    void OnStopTrail(int index) override;
    void OnFeedbackEvent(int index) override;

    /// The trails play on to their end where they are.
    void StopAllTrail();
    void DespawnIndicator();

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

    virtual void OnHit(const Vec3& pos, const Vec3& dir, HitType hitType, IDamageTaker& damageTaker);
    virtual void UpdateIndicator();

    /// Arms the hit of that index, or the nearest one, with the owner's bonuses as they are now.
    virtual void SetupCombineDamage(int index);

    // The steps of `IEPerform`: one at the start, and three in every frame.
    void StartSwing();
    void Track();
    void Advance();
    void RunHurtBoxes();

    std::string animation;
    Ref<AnimationClip> clip; ///< That state's, for its frames and events.
    float animSpeed = 1;
    bool animFade = true;      ///< Nothing hits during the fade.
    float moveTowardSpeed = 0; ///< At the start of a move window.
    float deceleration = 5;    ///< The rate at which that speed is lost, per second.
    float trackingSpeed = 5;
    Vec3 rotateOffset; ///< Degrees by which it faces away from the aim.
    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    float extraDamageFrame = 0;      ///< Frames for which a box stays live after its window.
    float hurtBoxResetInterval = -1; ///< Seconds after which the same takers can be hit again; 0 or less for never.
    HurtBoxGroups hurtBoxGroupTemplates;
    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    std::vector<MeleeHitData> meleeHitsData;
    Ref<Feedback> beginTrailFeedback;
    Ref<ParticleSystem> hitFxTemplate;
    HitFeedback hitFeedback;

    // These three go by the index of a feedback event.
    std::vector<Ref<ParticleSystem>> feedbackFxTemplate;
    std::vector<Ref<Feedback>> feedbacks;
    std::vector<Vec3> feedbacksOffset;

    bool dynamicDashAttack = false; ///< Closes on the aimed enemy during the tracking window.
    float minDashAttackRange = 1;
    float dashFrontOffset = -1; ///< Added to the distance of that lunge.

    bool _tracking = false;
    bool _moving = false;
    Weapons weapons;
    MeleeHitData _meleeHitData;
    CombinedDamageData _combinedDamageData;

private:
    DESCRIBED(MeleeSkill);

    bool CanLunge() const;
    float LungeSpeed() const;

    float _dashBeforeAttackSpeed = 0;
    float _currentFrame = 0;
    float _lastFrame = 0;
    float _moveSpeed = 0;
    HurtBoxGroups _hurtBoxGroups;
    HurtBoxes _hurtBoxes;
    std::map<int, Lease<ParticleSystem>> _trails;
    float _lastTimeClearHurtBox = 0;
    Lease<AttackIndicator> _attackIndicator;
};

} // namespace Quorvane2::inline Skills

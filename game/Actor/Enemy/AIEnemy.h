#pragma once

#include <vector>

#include "engine/Math/Shapes.h"
#include "game/Actor/Actor.h"
#include "game/Actor/Enemy/AIConfig.h"
#include "game/Actor/Enemy/IAIEnemy.h"
#include "game/Tutorial/TutorialFeature.h"

namespace Quorvane2::inline Collections {
class AICollection;
}

namespace Quorvane2::inline Actors {

/// The base of every enemy. To the actor it adds a target, an attack clock, skill combos, a buff and a debuff, and
/// rewards for its death. A kind supplies the states. `AIConfig` spawns it.
class AIEnemy : public Actor, public IAIEnemy, public IStaffDebuffTaker {
public:
    /// While set, no enemy takes damage.
    static bool IsIgnoreDamage();
    static void SetIsIgnoreDamage(bool value);

    // ---- Lifecycle and what its spawn gave it

    void SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) override;
    void BindVariable() override;
    void UnbindVariable() override;
    void Tick() override;
    void CleanUp() override;
    void Despawn(const Vec3& position) override { Actor::Despawn(position); }
    void StopPreview() final;

    /// The same steps without the list of enemies.
    void BindVariableGrand();
    void UnbindVariableGrand();

    /// Null when it was configured as a plain actor.
    AIConfig* GetAIConfig() const { return aiConfig.Get(); }
    EnemyStat& GetEnemyStat() { return enemyStat; }
    const EnemyStat& GetEnemyStat() const { return enemyStat; }
    void SetEnemyStat(const EnemyStat& value) { enemyStat = value; }
    bool CanDrop() const { return canDrop; }
    void SetCanDrop(bool value) { canDrop = value; }
    DropConfig* GetDropConfig() const { return dropConfig.Get(); }
    void SetDropConfig(const Ref<DropConfig>& value) { dropConfig = value; }
    int ZoneIndex() const { return zoneIndex; }
    void SetZoneIndex(int value) { zoneIndex = value; }

    ActorType Type() const final { return Actor::Type(); }
    ExtraType GetExtraType() const final { return config->extraType; }
    bool IsEliteOrBoss() const { return HasFlag(Type(), ActorType::Elite) || HasFlag(Type(), ActorType::Boss); }

    /// Asked of a template: rejects the settings under which its kind would hang.
    virtual void ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check);

    // ---- Stats

    int WeaponDamage() const override { return enemyStat.damage; }
    float WeaponCriticalChance() const override { return enemyStat.criticalChance; }
    float WeaponCriticalDamage() const override { return enemyStat.criticalDamage; }
    float DamageBonus() const override { return enemyBuff.DamageBonus(); }
    float FinalDamageBonus() const override { return -PoisonDeBuffDamage(); }
    float FinalDamageTakenBonus() const override;
    float DamageReduction() const override { return enemyStat.damageReduction; }
    float MaxHp() const override { return enemyStat.maxHp * (1 + enemyBuff.HpBonus()); }
    float MoveSpeedBonus() const override;
    float RunSpeed() const override;

    /// No bonus quickens a walk.
    virtual float WalkSpeed() const { return IsCinch() ? 0 : config->walkSpeed * SlowFactor(); }
    bool IgnoreDamage() const override { return IsIgnoreDamage(); }

    // ---- Its target and its ground

    Vec3 AimedDirection() const override { return aimedDirection; }
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;
    IDamageTaker* GetNearestEnemy(float range, const DamageTakerSet* except = nullptr) override;
    virtual float EnemyCloseRange() const { return config->enemyCloseRange; }

    /// With `checkSkillRange`, close is never farther than its next skill reaches.
    bool IsEnemyClose(bool checkSkillRange);

    /// Whether an ally that it hits may turn on it.
    virtual bool CanBeHostile() const { return false; }

    bool IsReachDestination() const { return ActorMovement().IsReachDestination(); }
    bool IsPatrolBlockedByTut() const { return IsRestricted(&TutorialFeatureData::preventPatrol); }

    /// The point that it patrols around.
    const Vec3& DefaultPos() const { return defaultPos; }
    void UpdateDefaultPosition() { defaultPos = Position(); }
    float LastTimePatrol() const { return lastTimePatrol; }
    void SetLastTimePatrol(float time) { lastTimePatrol = time; }

    // ---- Attacking

    virtual float AttackInterval() const { return aiConfig->attackInterval; }
    virtual bool IsAttackTimeMatch() const;
    bool CanPerformAction() const override;
    void TriggerAttack();
    void ReduceAttackCooldown() { SetLastTimeAttack(LastTimeAttack() - AttackInterval()); }

    /// The combo that is prepared or being played; null for none.
    SkillCombo* CurrentSkillCombo() const { return currentSkillCombo.Get(); }
    void SetCurrentSkillCombo(Ref<SkillCombo> combo) { currentSkillCombo = std::move(combo); }
    const std::vector<Ref<SkillCombo>>& SkillCombos() const { return skillCombos; }

    /// Draws a combo, unless it has one and `renew` is off. When none qualifies nothing changes.
    void PrepareCurrentComboSkill(bool renew);
    Skill* GetNextWeaponSkill() override;

    /// Fills `skills` with those for that moment whose condition holds, and says whether there are any.
    bool TryGetSpecialSkill(SpecialSkillId id, std::vector<Ref<Skill>>& skills) const;

    /// What the conditions `SkillCondition1` and `SkillCondition2` measure.
    virtual float GetCustomSkillCondition(int /*index*/) const { return -1; }
    int GetPhase() const { return phase; }
    void SetPhase(int newPhase) override { phase = newPhase; }

    // ---- Hits, buffs and death

    bool Alive() const override { return Actor::Alive(); }
    bool IsDying() const override { return Actor::IsDying(); }
    HitType TakeDamage(const CombinedDamageData& hit) final { return Actor::TakeDamage(hit); }
    void InstantDead(const CombinedDamageForceData& force) final { Actor::InstantDead(force); }

    /// During an attack it rolls afresh at every call.
    bool CanGetHitAnim() const override;

    void Buff(const EnemyBuff& buff) final;
    void DeBuffDamageTaken(const DeBuffEnemyTakenDamage& deBuff) final { _deBuffEnemyTakenDamage = deBuff; }
    void SetDeBuffEnemyTakenDamage(const DeBuffEnemyTakenDamage& deBuff) final { DeBuffDamageTaken(deBuff); }
    void ClearStatusEffects() override;

    void ToDeadState(const CombinedDamageForceData& force) override;
    void OnBossDie() override;

    // ---- Its body

    virtual Bounds CalculateBounds();

    /// Flashes white for a moment.
    void BlinkGetHit();

    virtual void OnPrespawn() {}
    virtual void OnRetreat() {}

protected:
    void InitProperties() override;
    void InitSkills() override;
    void UpdateDirection() override;
    void UpdateStatusEffect() override;

    /// The kind's states, made anew for every spawn. It starts in the idle one.
    virtual std::vector<Ref<State>> MakeStates() = 0;
    void InitStateMachine() override;

    /// One of each, for `MakeStates`.
    template <class... States>
    static std::vector<Ref<State>> StatesOf(auto& owner) {
        return {New<States>(owner)...};
    }

    HitType TakeDamageInternal(CombinedDamageData hit) override;
    using Actor::EvaluateStatusEffect;
    StatusEffect* EvaluateStatusEffect(StatusEffect& effect) override;
    void HandleDamageForce(DamageType damageType, CombinedDamageForceData force) override;
    void HandleDie(const CombinedDamageForceData& force) override;
    void ExtendLastTimeAttack() override;
    void SpawnHealText(float /*amount*/) override {}

    virtual void SetupIfMutant() {}
    virtual void CheckLastHit() {}

    Ref<AICollection> aiCollection;

private:
    DESCRIBED(AIEnemy);

    bool IsRestricted(bool TutorialFeatureData::* restriction) const;
    void Sleep();
    Routine IEBlinkGetHit();

    Ref<ParticleSystem> buffActiveFxTemplate;
    Ref<ParticleSystem> buffFx;
    TutorialFeatureData bypassTutFeature; ///< The restrictions that it is exempt from.
    Ref<TutorialFeature> tutFeature;

    Ref<AIConfig> aiConfig;
    EnemyStat enemyStat;
    bool canDrop = false;
    Ref<DropConfig> dropConfig;
    int zoneIndex = 0;

    Ref<SkillCombo> currentSkillCombo;
    std::vector<Ref<SkillCombo>> skillCombos;
    SpecialSkills specialSkills;
    int phase = 0;

    bool isAwake = false;
    Vec3 aimedDirection;
    std::vector<Ref<IDamageTaker>> crazyAllySet; ///< Allies that have hit it, and are its targets for that.
    Vec3 defaultPos;
    float lastTimePatrol = 0;

    EnemyBuff enemyBuff;
    DeBuffEnemyTakenDamage _deBuffEnemyTakenDamage;

    std::vector<Ref<Renderer>> renderersBound;
    Bounds bounds;
};

} // namespace Quorvane2::inline Actors

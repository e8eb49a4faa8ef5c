/*
 * Runs an enemy from spawn to death on top of Actor. Initialising clears what the last life left
 * behind, clones the skills of its kind and starts the state machine in idle. Tick then does its
 * work only while an opponent is near, and UpdateDirection picks the target that the range check
 * goes by. Attacks wait for a clock and use a combo drawn by weight, while hits can interrupt them
 * or turn the enemy against an ally. Death grants experience and drops.
 */
#include "game/Actor/Enemy/AIEnemy.h"

#include <algorithm>
#include <ranges>

#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/MeshRenderer.h"
#include "engine/Tween/Tween.h"
#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/Enemy/AIState.h"
#include "game/Collection/Collections.h"
#include "game/Collection/DamageTakerCollection.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Rewards/DropConfig.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Collections {
VELMORA_CLOSING(AICollection);
}

namespace Quorvane2::inline Actors {

namespace {

constexpr float DefaultAimRange = 15;
constexpr float WakeMargin = 10; ///< Beyond its aiming range.
constexpr float MutantSpeedBonus = 0.5f;
constexpr float EliteStaggerImmunity = 10; ///< Seconds after one stagger.
constexpr float RecoveryBeforeAttack = 1;
constexpr float BlinkSeconds = 0.1f;

struct EnemyRules {
    bool ignoreDamage = false;
};

template <class Wanted>
bool HasState(const std::vector<Ref<State>>& states) {
    return std::ranges::any_of(states, [](const Ref<State>& state) { return state.As<Wanted>(); });
}

} // namespace

ENGINE_TYPE(AIEnemy, Actor) {
    FIELD(buffActiveFxTemplate);
    FIELD(buffFx);
    FIELD(aiCollection).Required();
    FIELD(bypassTutFeature);
    FIELD(tutFeature).Required();
    METHOD(SetPhase);
    METHOD(BlinkGetHit);
}

bool AIEnemy::IsIgnoreDamage() {
    return Service<EnemyRules>().ignoreDamage;
}

void AIEnemy::SetIsIgnoreDamage(bool value) {
    Service<EnemyRules>().ignoreDamage = value;
}

// ---- Lifecycle

void AIEnemy::SetConfig(ActorConfig& newConfig, TeamConfig& newTeamConfig) {
    // Null for a plain ActorConfig, which is why Tick, UpdateDirection and HandleDie test it
    // first.
    aiConfig = dynamic_cast<AIConfig*>(&newConfig);
    Actor::SetConfig(newConfig, newTeamConfig);
}

void AIEnemy::BindVariable() {
    BindVariableGrand();
    aiCollection->Add(this);
}

void AIEnemy::UnbindVariable() {
    UnbindVariableGrand();
    aiCollection->Remove(this);
}

void AIEnemy::BindVariableGrand() {
    Actor::BindVariable();
}

void AIEnemy::UnbindVariableGrand() {
    Actor::UnbindVariable();
}

void AIEnemy::InitProperties() {
    phase = 0;
    lastTimePatrol = 0;
    UpdateDefaultPosition();
    enemyBuff = {}; // One left from the last life would count towards its full hit points.
    Actor::InitProperties();
    // Backdates the clock so that the first attack is due at once: at time 100 with an interval of
    // 3 it is set to 97, and IsAttackTimeMatch can hold from just after 100.
    SetLastTimeAttack(Time::Now() - AttackInterval());
    currentSkillCombo = nullptr;
    aimedEnemy = nullptr;
    crazyAllySet.clear();
    SetupIfMutant();
}

void AIEnemy::InitSkills() {
    // SpawnInternal spawns nothing without a loaded detail, so it is there by now. Weapon and
    // skills are copied because the detail is shared, while cooldowns and attachments belong to
    // one enemy.
    const Ref<AIConfigDetail> detail = aiConfig->Detail();
    AttachDefaultWeapon(detail->weapon->CreateCopy<WeaponData>().Get());
    specialSkills = aiConfig->CloneSpecialSkills(*this);
    skillCombos = aiConfig->CloneSkillCombo(*this);
}

void AIEnemy::InitStateMachine() {
    SetStates(MakeStates());
    ToIdleState();
}

void AIEnemy::ValidateConfig(const AIConfig& settings, const AIConfigDetail& /*detail*/, Validation& check) {
    // This runs on a template, so MakeStates may not count on a config or on anything that
    // InitProperties sets.
    const std::vector<Ref<State>> states = MakeStates();
    constexpr auto Lacking = "must be off for a kind that has no state for it";
    check.Require(!settings.needSpawnAnimation || HasState<AppearState>(states), "needSpawnAnimation", Lacking);
    check.Require(!settings.canGetHitAnim || HasState<GetHitState>(states), "canGetHitAnim", Lacking);
    check.Require(!settings.canBeStagger || HasState<StaggerState>(states), "canBeStagger", Lacking);
}

void AIEnemy::Tick() {
    if (!Initialized()) return;
    // With a range of 15 it sleeps once no opponent is within 25 metres. Returning here also halts
    // the combo cooldowns, while the attack clock runs on because it compares times.
    if (aiConfig && !EnemyCollection().GetNearest(Position(), aiConfig->aimToEnemyRange + WakeMargin)) return Sleep();
    isAwake = true;
    Actor::Tick();
    for (const Ref<SkillCombo>& combo : skillCombos) combo->UpdateCooldown(Time::DeltaTime());
    std::erase_if(crazyAllySet, [](const Ref<IDamageTaker>& ally) { return !ally || !ally->Alive(); });
}

// Acts once on falling asleep: the exchange clears isAwake, so later calls leave at once until
// Tick sets it again.
void AIEnemy::Sleep() {
    // Its agent would hold the last velocity, and carry it off while nothing steers.
    if (!std::exchange(isAwake, false)) return;
    StopMovement();
    UpdateLocomotion({});
}

void AIEnemy::CleanUp() {
    Actor::CleanUp();
    SetHp(0); // Whoever still holds one that was taken away alive must not take it for living.
    for (const Ref<SkillCombo>& combo : std::exchange(skillCombos, {})) combo->Detach();
    for (const auto& [id, specials] : std::exchange(specialSkills, {})) {
        for (const SpecialSkill& special : specials) special.Detach();
    }
}

void AIEnemy::StopPreview() {
    StopCurrentSkill();
    SetHp(0);
    Despawn({});
}

// ---- Stats

float AIEnemy::FinalDamageTakenBonus() const {
    return BleedIncreaseTakenDamage() + BurnIncreaseTakenDamage() + _deBuffEnemyTakenDamage.DamageTakenBonus();
}

float AIEnemy::MoveSpeedBonus() const {
    return enemyBuff.MovementSpeedBonus() + (enemyStat.isMutant ? MutantSpeedBonus : 0);
}

// Bonuses add up before they multiply: a mutant with a buff of 0.25 and a runSpeed of 4 gets 4 *
// 1.75 = 7, and a SlowFactor of 0.5 makes that 3.5.
float AIEnemy::RunSpeed() const {
    return IsCinch() ? 0 : SlowFactor() * config->runSpeed * (1 + MoveSpeedBonus());
}

// ---- Its target

void AIEnemy::UpdateDirection() {
    aimedDirection = ForwardDirection();
    aimedEnemy = GetAimedEnemy(aimedDirection, aiConfig ? aiConfig->aimToEnemyRange : DefaultAimRange, false);
    if (!aimedEnemy) return;
    const Vec3 toTarget = Normalized(aimedEnemy->LockPosition() - Position());
    if (!IsZero(toTarget)) aimedDirection = toTarget;
}

// The exemption has to name the same restriction and carry at least the tutorial's priority:
// against priority 2, a bypass of 1 does not help and one of 2 does.
bool AIEnemy::IsRestricted(bool TutorialFeatureData::* restriction) const {
    const TutorialFeatureData& tutorial = tutFeature->value;
    const bool isExempt = bypassTutFeature.*restriction && bypassTutFeature.priority >= tutorial.priority;
    return tutorial.*restriction && !isExempt;
}

IDamageTaker* AIEnemy::GetAimedEnemy(const Vec3& /*forward*/, float range, bool /*followAngle*/) {
    return IsRestricted(&TutorialFeatureData::disableAIChase) ? nullptr : GetNearestEnemy(range);
}

IDamageTaker* AIEnemy::GetNearestEnemy(float range, const DamageTakerSet* except) {
    // Distances are compared squared. A range of 15 starts best at 225; an opponent found 10
    // metres away brings it to 100, and a hostile ally at 8 metres, with 64, then takes its place.
    // At equal distance the ally wins, since only a greater one is skipped.
    float best = range * range;
    nearestTarget = EnemyCollection().GetNearest(Position(), range, except, &best);
    for (const Ref<IDamageTaker>& ally : crazyAllySet | std::views::reverse) {
        if (!ally || !ally->CanBeTarget() || (except && except->contains(ally))) continue;
        const float sqrDistance = SimpleMath::SqrDistXZ(ally->Position(), Position());
        if (sqrDistance > best) continue;
        best = sqrDistance;
        nearestTarget = ally;
    }
    return nearestTarget.Get();
}

bool AIEnemy::IsEnemyClose(bool checkSkillRange) {
    if (!aimedEnemy) return false;
    const Skill* skill = checkSkillRange ? GetCurrentOrNextSkill() : nullptr;
    const float range = skill ? std::min(EnemyCloseRange(), skill->Range()) : EnemyCloseRange();
    return SimpleMath::InRange(aimedEnemy->Position(), Position(), range);
}

// ---- Attacking

bool AIEnemy::IsAttackTimeMatch() const {
    return CanPerformAction() && AttackInterval() < Time::Now() - LastTimeAttack();
}

bool AIEnemy::CanPerformAction() const {
    if (IsStaggering() || IsKnockingDown() || IsPulling()) return false;
    // Without a hit animation or a state machine no hit state can hold it back. Otherwise that
    // state bars action, except for elites, bosses and kinds with canAttackWhenGetHit.
    if (!config->canGetHitAnim || !stateMachine || !stateMachine->IsIn<GetHitState>()) return true;
    return IsEliteOrBoss() || aiConfig->canAttackWhenGetHit;
}

void AIEnemy::TriggerAttack() {
    PrepareCurrentComboSkill(false);
    ChangeState<AIAttackState>();
}

void AIEnemy::ExtendLastTimeAttack() {
    // Leaves at least a second before the next attack and never brings it forward. At time 100
    // with an interval of 3 the clock goes to 98, so the attack is due after 101; a last attack at
    // 99.5 stays as it is.
    SetLastTimeAttack(std::max(LastTimeAttack(), Time::Now() + RecoveryBeforeAttack - AttackInterval()));
}

void AIEnemy::PrepareCurrentComboSkill(bool renew) {
    if (currentSkillCombo && !renew) return;

    std::vector<Ref<SkillCombo>> candidates;
    std::vector<int> weights;
    // Forced combos go first: if even one of them meets its condition, the available ones are not
    // looked at, whatever their weights.
    for (const auto isReady : {&SkillCombo::IsForcePlayWhenConditionMatch, &SkillCombo::Available}) {
        for (const Ref<SkillCombo>& combo : skillCombos) {
            if (!std::invoke(isReady, *combo) || !combo->Condition().IsMatchCondition(*this)) continue;
            candidates.push_back(combo);
            weights.push_back(combo->Weight());
        }
        if (!candidates.empty()) break;
    }
    if (candidates.empty()) return;

    const auto drawn = SimpleMath::GetWeightedRandomItems(candidates, weights, 1, false);
    if (drawn.empty()) return;
    currentSkillCombo = drawn.front();
    currentSkillCombo->SetIsForcePlayWhenConditionMatch(false);
}

// Asking can draw a combo, which then stays current, so the next call does not draw again. The
// combo needs at least one skill, as at(0) throws on an empty list.
Skill* AIEnemy::GetNextWeaponSkill() {
    PrepareCurrentComboSkill(false);
    return currentSkillCombo ? currentSkillCombo->Skills().at(0).Get() : nullptr;
}

bool AIEnemy::TryGetSpecialSkill(SpecialSkillId id, std::vector<Ref<Skill>>& skills) const {
    skills.clear();
    if (const auto found = specialSkills.find(id); found != specialSkills.end()) {
        for (const SpecialSkill& special : found->second) {
            if (special.condition.IsMatchCondition(*this)) skills.push_back(special.skill);
        }
    }
    return !skills.empty();
}

// ---- Hits

HitType AIEnemy::TakeDamageInternal(CombinedDamageData hit) {
    AIEnemy* attacker = hit.damageSource.As<AIEnemy>();
    // The attacker is noted before the damage is worked out, so a hit that takes nothing off
    // counts as well. The count keeps it from being listed twice.
    if (attacker && attacker != this && attacker->Alive() && attacker->CanBeHostile() &&
        AllyCollection().Contains(attacker) && std::ranges::count(crazyAllySet, Ref<IDamageTaker>(attacker)) == 0) {
        crazyAllySet.push_back(attacker);
    }
    return Actor::TakeDamageInternal(std::move(hit));
}

bool AIEnemy::CanGetHitAnim() const {
    // With a chance of 0.3, a roll of 0.2 passes the question on to the base and 0.8 refuses. At 0
    // the answer is no without a roll.
    if (Attacking() && (aiConfig->stopAttackWhenHit <= 0 || CryptoRandom::Value() > aiConfig->stopAttackWhenHit)) {
        return false;
    }
    return Actor::CanGetHitAnim();
}

// A knock-down is ignored: a kind that should be pushed instead turns `canBeKnockDown` off.
void AIEnemy::HandleDamageForce(DamageType /*damageType*/, CombinedDamageForceData force) {
    force = EvaluateDamageForceSecond(force);
    if (force.type == DamageForceType::Pull) {
        _pullHp -= damageForce.duration;
        damageForce = force;
    } else if (force.type == DamageForceType::KnockBack) {
        damageForce = force;
        if (!CanGetHitAnim()) return;
        // Idle comes first because it ends an earlier GetHitState, in which CanPerformAction can
        // refuse and make IsAttackTimeMatch fail. An enemy whose attack is due then stays in idle
        // instead of flinching.
        ChangeState<IIdleState>();
        if (Alive() && !IsAttackTimeMatch()) ChangeState<GetHitState>(force);
    }
}

// Null turns the effect away; otherwise it may be changed in place. On elites and bosses a stagger
// that gets through has its tick interval halved, 2 becoming 1, and a slow is kept with a value of
// 0.
StatusEffect* AIEnemy::EvaluateStatusEffect(StatusEffect& effect) {
    if (!IsEliteOrBoss()) return &effect;
    if (effect.Type() == StatusEffectType::Stagger) {
        const bool isImmune = Time::Now() - LastTimeFreezeOrStaggerOrFear() <= EliteStaggerImmunity;
        if (isImmune && !enemyStat.isMutant) return nullptr;
        effect.SetTickInterval(effect.TickInterval() * 0.5f);
    } else if (effect.Type() == StatusEffectType::Slow) {
        effect.SetValue(0);
    }
    return &effect;
}

// ---- Buffs

void AIEnemy::Buff(const EnemyBuff& buff) {
    // Read before the new buff goes in, because MaxHp includes the buff. From 60 of 100 hit
    // points, unbuffed, a bonus of 0.5 adds 50, giving 110 under the new cap of 150.
    const float oldMaxHp = MaxHp();
    enemyBuff = buff;
    SetHp(std::min(MaxHp(), Hp() + buff.HpBonus() * oldMaxHp));
    if (buffActiveFxTemplate) FxHelper::SpawnFx(*pools, LockPosition(), {}, buffActiveFxTemplate);
}

void AIEnemy::UpdateStatusEffect() {
    Actor::UpdateStatusEffect();
    if (enemyBuff.IsActive()) enemyBuff.Tick(Time::DeltaTime());
    PlayWhile(enemyBuff.IsActive(), buffFx);
    _deBuffEnemyTakenDamage.Tick(Time::DeltaTime());
}

void AIEnemy::ClearStatusEffects() {
    SetIsIgnoreKnockBack(false);
    ClearNegativeStatusEffects();
    _deBuffEnemyTakenDamage = {};
    enemyBuff = {};
    ResetFx(buffFx);
}

// ---- Death

void AIEnemy::HandleDie(const CombinedDamageForceData& force) {
    // A kraken can take its foot along in the middle of the hit on that foot.
    if (isDying) return;
    Actor::HandleDie(force);
    if (aiConfig && aiConfig->dataSO) aiConfig->dataSO->IncreaseEXP(enemyStat.exp);
    if (canDrop && dropConfig) dropConfig->Drop(LockPosition(), 1);
}

void AIEnemy::ToDeadState(const CombinedDamageForceData& force) {
    CheckLastHit();
    // A slide that is still running would go on warping the body. Killing before the base call
    // spares tweens that the dead state may start.
    Tweens::Kill(this);
    Actor::ToDeadState(force);
}

void AIEnemy::OnBossDie() {
    if (Alive()) InstantDead({});
}

// ---- Its body

Bounds AIEnemy::CalculateBounds() {
    if (renderersBound.empty()) {
        // Other renderers, such as those of particles, stay out of the box. The list is kept once
        // filled, and only the bounds are read again at each call.
        for (Renderer* each : GetComponentsInChildren<Renderer>()) {
            const bool isBody = dynamic_cast<MeshRenderer*>(each) || dynamic_cast<SkinnedMeshRenderer*>(each);
            if (isBody) renderersBound.push_back(each);
        }
    }
    if (renderersBound.empty()) return bounds;
    bounds = renderersBound.front()->WorldBounds();
    for (const Ref<Renderer>& each : renderersBound) bounds.Encapsulate(each->WorldBounds());
    return bounds;
}

void AIEnemy::BlinkGetHit() {
    if (!renderers.empty()) StartRoutine(IEBlinkGetHit());
}

Routine AIEnemy::IEBlinkGetHit() {
    // The lambda is a local of the coroutine, so it lives on across the wait.
    const auto setFlash = [this](float rate) {
        for (const Ref<Renderer>& each : renderers) each->Values().SetFloat("_GetHitEmissionRate", rate);
    };
    setFlash(1);
    co_await WaitSeconds(BlinkSeconds);
    setFlash(0);
}

} // namespace Quorvane2::inline Actors

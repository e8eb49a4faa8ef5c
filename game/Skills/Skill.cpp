/*
 * Carries a skill through its life: copied from its asset, attached to an owner, used, stopped and
 * cooled down. Use prepares the skill, waits out any delay and starts IEPerform, which subclasses
 * fill; Stop or StopQuickActionSkill ends the use, spends a charge and tells the owner. The
 * performing flag guards both ends, so a second Use or Stop does nothing. Cooldown runs separately
 * through UpdateCooldown, and the aim getters switch between live and cached input.
 */
#include "game/Skills/Skill.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/Variables/Variables.h"

namespace Quorvane2::inline Skills {

namespace {

// Caps the reduction at half: a cooldown of 10 with a bonus of -0.8 still takes 5.
constexpr float LowestCooldownBonus = -0.5f;

struct SkillCopies {
    int made = 0;
};

} // namespace

ENGINE_ENUM(SkillType, None);

ENGINE_TYPE(RandomPoseAnim) {
    FIELD(startAnim).AnimatorState();
    FIELD(startAnimSpeed).AtLeast(0);
    FIELD(endAnim).AnimatorState();
    FIELD(endAnimSpeed).AtLeast(0);
}

ENGINE_TYPE(Skill, BaseSO) {
    FIELD(title);
    FIELD(type).Named("skillType");
    FIELD(icon);
    FIELD(desc).Term();
    FIELD(triggerChanged);
    FIELD(usableFlag);
    FIELD(ignoreDamageForce);
    FIELD(canRecast);
    FIELD(canRollCancel);
    FIELD(turnOffWeapon);
    FIELD(turnOnRangeWeapon);
    FIELD(canInvisible);
    FIELD(aimAssistAngle);
    FIELD(cooldown).AtLeast(0);
    FIELD(needCoolDownFirstTime);
    FIELD(range);
    FIELD(rangeBonus);
    FIELD(radius);
    FIELD(radiusBonus);
    FIELD(rootMotionMult);
    FIELD(skillPartialActions);
    FIELD(delayAttack).AtLeast(0);
    FIELD(notCoolDownWhenPerforming);
    FIELD(canPerformingUseSkill);
    FIELD(bonusReduceCooldownSelector);
}

int Skill::SkillIndex() {
    return Service<SkillCopies>().made;
}

void Skill::SetSkillIndex(int value) {
    // Later copies count on from this value, so setting it back makes them repeat attack ids
    // already given out.
    Service<SkillCopies>().made = value;
}

void Skill::OnCopiedFrom(const BaseSO& source) {
    BaseSO::OnCopiedFrom(source);
    // Trigger stores the skill and its actor in the action, so copies sharing one would overwrite
    // each other's.
    CopyEach(skillPartialActions);
    sourceAttackId = ++Service<SkillCopies>().made;
    CheckCoolDownFirstTime();
}

void Skill::Attach(IActor* owner) {
    // Has to be set first, as OwnerValue gives 0 without an actor.
    actor = owner;
    OnAttach();
}

void Skill::OnAttach() {
    for (const auto& action : skillPartialActions) action->Attach(*this);
    cooldownBonus += std::max(OwnerValue(bonusReduceCooldownSelector), 0.0f);
}

void Skill::Detach() {
    cooldownBonus = 0;
    OnDetach();
}

void Skill::OnDetach() {
    for (const auto& action : skillPartialActions) action->Detach(*this);
    // The actor is still set here, so a running use can reset its animator and report to it.
    Stop();
}

float Skill::OwnerValue(const ParameterSelector& selector) const {
    return actor ? selector.ValueIn(actor->GetParameters()) : 0;
}

void Skill::SetPowerAndRank(int newPower, EquipmentRank newRank, float newBaseStat) {
    power = newPower;
    rank = newRank;
    baseStat = newBaseStat;
}

bool Skill::Usable() const {
    // A flag is a chance that is rolled at each call, so two calls in a row can differ; at 0.3
    // about three in ten succeed.
    return !usableFlag || EngineRandom().Value() < usableFlag->Value();
}

void Skill::Use(int newAttackIndex, int newInputIndex, InputSkillIndex startedBy) {
    if (performing) return;
    attackIndex = newAttackIndex;
    inputIndex = newInputIndex;
    inputSkillIndex = startedBy;
    isCanMoveNextSkill = useCachedInput = false;
    // Set before the routines start, because BeginPerform takes a cleared flag as a use that has
    // already ended.
    performing = true;
    ++uses;

    PrepareSkill();
    StopRoutines();
    _delayTime = delayAttack;
    if (_delayTime > 0) {
        _delayRoutine = actor->StartRoutine(IEDelay());
    } else {
        BeginPerform();
    }
    TriggerChanged();
}

Routine Skill::IEDelay() {
    while (_delayTime > 0) {
        // Waits before counting, so even a tiny delay lasts at least one frame.
        co_await NextFrame();
        actor->UpdateLocomotion({}, Time::DeltaTime());
        _delayTime -= Time::DeltaTime();
    }
    BeginPerform();
}

void Skill::BeginPerform() {
    // The flag alone is not enough: the first step may end this use and begin another. The number
    // then differs, and the new use's handle is not overwritten with this one.
    const int use = uses;
    const RoutineHandle started = actor->StartRoutine(IEPerform());

    // The first step has run already. If that ended the use, there was no handle yet by which to end the routine.
    if (performing && uses == use) {
        _performRoutine = started;
    } else {
        started.Stop();
    }
}

Routine Skill::IEPerform() {
    // The base ends at once but leaves the skill performing until something calls Stop.
    co_return;
}

void Skill::Stop() {
    if (!performing) return;
    SpendCharge();
    isCanMoveNextSkill = false;
    _delayTime = -1;
    if (actor) {
        actor->SetAnimatorSpeed(1);
        actor->SetRootMotionMult(1);
    }
    AnnounceStop();
}

// Leaves the animator speed and root motion alone, since a skill that runs beside the current one
// would otherwise disturb that one's clip.
void Skill::StopQuickActionSkill() {
    if (!performing) return;
    SpendCharge();
    AnnounceStop();
}

void Skill::SpendCharge() {
    // Cleared before DoStop and the owner's callback, so a Stop called from either returns at
    // once.
    performing = false;
    chargeCount = std::max(chargeCount - 1, 0);
    StopRoutines();
}

void Skill::StopRoutines() {
    _performRoutine.Stop();
    _delayRoutine.Stop();
}

void Skill::AnnounceStop() {
    // Cleanup comes first, so a new use started from the owner's callback does not have its
    // weapons or markers released by the old one.
    DoStop();
    TriggerChanged();
    if (actor) actor->OnSkillStopped(*this);
}

float Skill::Cooldown() const {
    return cooldown > 0 ? cooldown * (1 + std::max(cooldownBonus, LowestCooldownBonus)) : cooldown;
}

void Skill::UpdateCooldown(float deltaTime) {
    // Elapsed time counts upwards, and SetCooldown takes that and not the time left.
    if (!(performing && notCoolDownWhenPerforming)) SetCooldown(elapsedTime + deltaTime, chargeCount);
}

void Skill::SetCooldown(float skillCooldown, int skillCharge) {
    elapsedTime = skillCooldown;
    chargeCount = skillCharge;
    ValidateCooldown();
    TriggerChanged();
}

void Skill::ValidateCooldown() {
    const float length = Cooldown();
    // A finished cooldown refills all charges together. Elapsed time is then held at 0, so the
    // next cooldown starts only once a charge is spent.
    if (length <= 0 || elapsedTime >= length || chargeCount >= MaxChargeCount) {
        chargeCount = MaxChargeCount;
        elapsedTime = cooldownRatio = 0;
    } else {
        // The share still to wait: 2 of 8 seconds elapsed gives 0.75.
        cooldownRatio = (length - elapsedTime) / length;
    }
}

void Skill::CheckCoolDownFirstTime() {
    // Starts with the wait already served; the charges are filled at the next ValidateCooldown.
    if (!needCoolDownFirstTime) elapsedTime = Cooldown();
}

void Skill::TriggerChanged() const {
    if (triggerChanged) OnChangedEvent.Invoke();
}

Vec3 Skill::GetAimedDirection() const {
    return useCachedInput ? cachedAimedDirection : actor->AimedDirection();
}

Vec3 Skill::GetAimedPosition() const {
    return useCachedInput ? cachedAimedPosition : actor->GetAimPosition();
}

IDamageTaker* Skill::GetAimedEnemy() const {
    return useCachedInput ? cachedAimedEnemy.Get() : actor->AimedEnemy();
}

void Skill::CacheInput() {
    useCachedInput = true;
    // Reads the actor directly, because with the flag set the getters would return the old cached
    // values.
    cachedAimedDirection = actor->AimedDirection();
    cachedAimedPosition = actor->GetAimPosition();
    cachedAimedEnemy = actor->AimedEnemy();
}

DamageSourceData Skill::GetDamageSourceData() const {
    DamageSourceData data = actor->GetDamageSourceData();
    data.damageBonus += damageBonus;
    data.attackIndex = attackIndex;
    // Belongs to the copy and not to the use, so all uses of one copy share it.
    data.sourceAttackId = sourceAttackId;
    return data;
}

void Skill::OnCustomEvent(int index) {
    for (const auto& action : skillPartialActions) {
        // Several actions may share an index, and each decides for itself whether it triggers.
        if (action->Index() == index && action->CanTrigger(actor.Get())) action->Trigger(*this, actor.Get());
    }
}

ENGINE_TYPE(SkillPartialAction, SubAction) {
    FIELD(index);
}

void SkillPartialAction::Trigger(Object& target, IActor* firedBy) {
    skill = Get<Ref<Skill>>(target);
    // The actor comes from the skill and may be null, while the text goes to whoever fired the
    // action.
    actor = skill ? skill->GetActor() : nullptr;
    if (displayText.ShouldDisplay()) displayText.Display(firedBy);
}

} // namespace Quorvane2::inline Skills

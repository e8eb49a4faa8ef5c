/*
 * Runs a melee swing from one animation clip. `PrepareSkill` resets the state, takes weapons and
 * hurt boxes and arms the first hit; `IEPerform` then starts the clip and turns, moves and hits in
 * each frame. The `On...` handlers change flags, the armed hit, the trails and the warning, and
 * the frame steps read these. `DoStop` gives back what the swing took from the pools, while trails
 * are left to finish.
 */
#include "game/Skills/MeleeSkill.h"

#include "engine/Animation/AnimationClip.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/FxHelper.h"
#include "game/Helper/HurtBoxHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"
#include "game/Skills/Weapons/WeaponVisual.h"

namespace Quorvane2::inline Skills {
namespace {

template <class T>
T EntryOrNone(const std::vector<T>& list, int index) {
    // A missing entry becomes an empty reference or a default value, so the feedback lists may
    // differ in length.
    return index >= 0 && index < std::ssize(list) ? list[index] : T();
}

void LeaveTrail(const Lease<ParticleSystem>& trail) {
    if (!trail) return;
    // Detached first, so that the trail stays where it is in the world when the attacker moves on.
    trail->GetTransform().SetParent(nullptr);
    if (trail->IsPlaying()) trail->Stop();
}

} // namespace

ENGINE_TYPE(MeleeHitData) {
    FIELD(damageConfig);
    FIELD(trailFxTemplate);
    FIELD(trailSpeed).AtLeast(0);
    FIELD(specificWeaponSlots);
    FIELD(attackIndicatorData);
}

ENGINE_TYPE(MeleeSkill, Skill) {
    FIELD(animation).Required().AnimatorState();
    FIELD(clip).Required();
    FIELD(animSpeed).AtLeast(0);
    FIELD(animFade);
    FIELD(moveTowardSpeed).AtLeast(0);
    FIELD(deceleration);
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(rotateOffset);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(extraDamageFrame);
    FIELD(hurtBoxResetInterval);
    FIELD(hurtBoxGroupTemplates);
    FIELD(damageLayer);
    FIELD(meleeHitsData);
    FIELD(beginTrailFeedback);
    FIELD(hitFxTemplate);
    FIELD(hitFeedback);
    FIELD(feedbackFxTemplate);
    FIELD(feedbacks);
    FIELD(feedbacksOffset);
    FIELD(dynamicDashAttack);
    FIELD(minDashAttackRange);
    FIELD(dashFrontOffset);
}

void MeleeSkill::PrepareSkill() {
    actor->StopMovement();
    // The same skill object swings again, so flags and frame counters of the last swing must not
    // reach the new one. Tracking and moving start at their events, not here.
    _moving = _tracking = false;
    _currentFrame = _lastFrame = 0;
    _trails.clear();
    weapons = SkillHelper::TakeWeapons(*pools, *actor, attachConfigs, useCurrentWeapon);
    HurtBoxHelper::SetupHurtBoxes(*pools, *actor, hurtBoxGroupTemplates, _hurtBoxGroups, _hurtBoxes);
    // Arms hit 0 so that a hurt box that is live before the first `OnBeginHit` has damage to deal.
    SetupCombineDamage(0);
}

void MeleeSkill::SetupCombineDamage(int index) {
    if (meleeHitsData.empty()) return;
    // With three hits, index 5 arms hit 2 and index -1 arms hit 0. The empty list is handled
    // above, since the upper bound would be -1.
    _meleeHitData = meleeHitsData[Clamp(index, 0, static_cast<int>(meleeHitsData.size()) - 1)];
    _combinedDamageData = CombinedDamageData::Combine(GetDamageSourceData(), _meleeHitData.damageConfig);
}

Routine MeleeSkill::IEPerform() {
    StartSwing();
    // The loop has no end of its own; `IsStopConditionMet` reports when the clip is over. Hurt
    // boxes come last, after the turn and the movement of the frame have been ordered.
    while (true) {
        Track();
        Advance();
        RunHurtBoxes();
        co_await NextFrame();
    }
}

void MeleeSkill::StartSwing() {
    actor->PlayAnimation(animation, {.speed = AnimSpeed(), .fade = animFade});
    actor->SetRootMotionMult(rootMotionMult);
    // `Track` uses this speed whenever `dynamicDashAttack` is set, even if the lunge is refused
    // below. Without the reset it would move at the speed of an earlier swing.
    _dashBeforeAttackSpeed = 0;
    if (!CanLunge()) return;
    _dashBeforeAttackSpeed = LungeSpeed();
    actor->StartDash();
}

// An actor that is not a damage taker does not lunge, nor does one that is cinched or staggering.
bool MeleeSkill::CanLunge() const {
    const auto* body = actor.As<IDamageTaker>();
    return dynamicDashAttack && body && !body->IsCinch() && !body->IsStaggering();
}

float MeleeSkill::LungeSpeed() const {
    constexpr float ShortestLunge = 0.1f; // seconds
    const AnimationEvent* begin = clip->FindEvent("OnBeginTracking");
    const AnimationEvent* stop = clip->FindEvent("OnStopTracking");
    // The length of the tracking window in real time: events at 0.2 and 0.6 with a speed of 2
    // leave 0.2 seconds. A missing event, or a stop that does not come after the begin, gives no
    // lunge.
    const float seconds = begin && stop ? (stop->time - begin->time) / AnimSpeed() : 0;
    if (seconds <= 0) return 0;

    const IDamageTaker* enemy = GetAimedEnemy();
    float distance = enemy ? Distance(actor->Position(), enemy->Position()) : 0;
    if (distance < minDashAttackRange || distance > DashAttackRange) distance = 0;
    // An enemy at 4 metres with an offset of -1 leaves 3 metres, which over 0.2 seconds is a speed
    // of 15. An enemy out of range counts as distance 0, so a positive offset still gives a dash.
    // The lower limit on the time keeps a very short window from giving a huge speed.
    return std::max(distance + dashFrontOffset, 0.0f) / std::max(seconds, ShortestLunge);
}

void MeleeSkill::Track() {
    if (!_tracking) return;
    actor->RotateDirection(Euler(rotateOffset) * GetAimedDirection(), trackingSpeed, false);
    if (dynamicDashAttack) actor->MoveDirection(actor->ForwardDirection(), _dashBeforeAttackSpeed);
    // The warning follows the attacker during the tracking window; afterwards it stays at its last
    // pose.
    UpdateIndicator();
}

void MeleeSkill::Advance() {
    if (!_moving || _moveSpeed <= 0) return;
    actor->MoveDirection(actor->ForwardDirection(), _moveSpeed);
    // Loses a share of what is left: speed 10 with a deceleration of 5 and a frame of 0.02 seconds
    // drops to 9, then to 8.1. A frame long enough to push it below zero ends the movement, as the
    // check above refuses to go backwards.
    _moveSpeed -= _moveSpeed * deceleration * Time::DeltaTime();
}

void MeleeSkill::RunHurtBoxes() {
    // With an interval of 0.5, the takers already hit are released about twice a second. The time
    // is renewed only on a release, so the interval is counted from the last one.
    const bool clear = hurtBoxResetInterval > 0 && Time::Now() - _lastTimeClearHurtBox > hurtBoxResetInterval;
    if (clear) _lastTimeClearHurtBox = Time::Now();
    HurtBoxHelper::ExecuteFrameBaseHurtBox(*actor, TeamLayerMask(actor.Get(), damageLayer), animation, *clip,
                                           _hurtBoxes, _combinedDamageData, clear, _currentFrame, extraDamageFrame,
                                           _lastFrame, [this](auto&&... hit) { OnHit(hit...); });
}

void MeleeSkill::OnHit(const Vec3& pos, const Vec3& dir, HitType hitType, IDamageTaker&) {
    FxHelper::SpawnFx(*pools, pos, dir, hitFxTemplate);
    hitFeedback.Play(hitType);
}

void MeleeSkill::OnBeginHit(int index) {
    // Must come first, because the warning is spawned from the hit that this arms. The previous
    // warning goes before the new one takes its place in the lease.
    SetupCombineDamage(index);
    DespawnIndicator();
    _attackIndicator = _meleeHitData.attackIndicatorData.Spawn(*pools);
    // A new warning is hidden until it is updated, and `Track` does not do that outside the
    // tracking window.
    if (_attackIndicator) UpdateIndicator();
}

void MeleeSkill::UpdateIndicator() {
    if (!_attackIndicator) return;
    const Vec3 forward = actor->ForwardDirection();
    _attackIndicator->DoUpdate(&actor->GetTransform(), actor->Position() + forward * Range(), forward, Range(),
                               Radius());
}

void MeleeSkill::DespawnIndicator() {
    _attackIndicator.Despawn(*pools);
}

void MeleeSkill::OnBeginMove(int) {
    _moving = true;
    _moveSpeed = MoveTowardSpeed();
    actor->SetDealingDamage(true);
}

void MeleeSkill::OnStopMove(int) {
    _moving = false;
    actor->StopMovement();
}

void MeleeSkill::OnStopTracking(int) {
    _tracking = false;
    // Without the lunge, the end of tracking leaves a running move window alone.
    if (!dynamicDashAttack) return;
    actor->StopDash();
    actor->StopMovement(); // a walker keeps the speed that it was last given
}

void MeleeSkill::OnBeginTrail(int index) {
    // A bad index also skips the feedback, whereas a hit without a trail template still plays it.
    if (index < 0 || index >= std::ssize(meleeHitsData)) return;
    const MeleeHitData& hit = meleeHitsData[index];
    if (hit.trailFxTemplate) {
        ParticleSystem& trail = pools->Spawn(hit.trailFxTemplate, &actor->GetTransform());
        WeaponVisualSetter::Bind(actor.Get(), trail.GetSceneObject());
        for (ParticleSystem* part : trail.GetComponentsInChildren<ParticleSystem>()) {
            part->simulationSpeed = hit.trailSpeed;
        }
        // The scale too: a trail that was left behind has kept the size of its last owner.
        TransformExtensions::CopyLocal(trail.GetTransform(), hit.trailFxTemplate->GetTransform(), true, true, true);
        trail.Play();
        _trails.emplace(index, trail);
    }
    PlayIfSet(beginTrailFeedback);
}

void MeleeSkill::OnStopTrail(int index) {
    // Taking the entry out of the map keeps `StopAllTrail` from handling the trail again. An index
    // without a trail does nothing.
    if (const auto trail = _trails.extract(index)) LeaveTrail(trail.mapped());
}

void MeleeSkill::StopAllTrail() {
    for (const auto& [index, trail] : std::exchange(_trails, {})) LeaveTrail(trail);
}

void MeleeSkill::OnFeedbackEvent(int index) {
    const Ref<Feedback> feedback = EntryOrNone(feedbacks, index);
    const Ref<ParticleSystem> fx = EntryOrNone(feedbackFxTemplate, index);
    if (!fx) return PlayIfSet(feedback);

    const Transform& owner = actor->GetTransform();
    // The offset and the template's own position add up in the owner's axes: (0, 1, 0) and (0, 0,
    // 2) give the local point (0, 1, 2).
    const Vec3 place = owner.TransformPoint(EntryOrNone(feedbacksOffset, index) + fx->GetTransform().Position());
    FxHelper::SpawnFx(*pools, place, owner.TransformDirection(fx->GetTransform().Forward()), fx, feedback);
}

void MeleeSkill::DoStop() {
    HurtBoxHelper::DespawnHurtBoxes(*pools, _hurtBoxGroups);
    // The helper above gets the groups alone, so the list of boxes is emptied here.
    _hurtBoxes.clear();
    StopAllTrail();
    DespawnIndicator();
    SkillHelper::ReleaseWeapons(*pools, weapons, useCurrentWeapon);
}

} // namespace Quorvane2::inline Skills

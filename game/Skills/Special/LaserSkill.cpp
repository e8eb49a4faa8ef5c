/*
 * Drives laser weapons from the events of the skill's clip. PrepareSkill takes the weapons and
 * works out the damage, and IEPerform then turns the owner and fires the beams each frame, as the
 * tracking and shoot events switch the two flags. OnEndAttack ends the beams and sets the flag
 * that IsStopConditionMet reports, while DoStop gives the weapons back.
 */
#include "game/Skills/Special/LaserSkill.h"

#include "engine/Core/Time.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "engine/Reflection/Describe.h"
#include "game/Combat/IDamageTaker.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(LaserSkill, Skill) {
    FIELD(animation).Required().AnimatorState();
    FIELD(animSpeed).AtLeast(0);
    FIELD(animFade);
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(trackingSnapOnBegin);
    FIELD(trackingSnapOnShoot);
    FIELD(pellarinSnapOnShoot);
    FIELD(showAimLine);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(prepareFeedback);
    FIELD(damageConfig);
    FIELD(enemyLayerMask);
}

void LaserSkill::PrepareSkill() {
    _stopped = _tracking = _shoot = false;
    actor->StopMovement();
    _weapons = SkillHelper::TakeWeapons(*pools, *actor, attachConfigs, useCurrentWeapon);
    beams.clear();
    // Only laser weapons get a beam; the others stay in the list and still receive the charge, aim
    // line and shoot calls.
    for (const Ref<Weapon>& weapon : _weapons) {
        if (auto* laser = weapon.As<LaserWeapon>()) beams.push_back({laser});
    }
    // Worked out once per use, so a change to the owner's stats during the beam does not alter its
    // hits.
    _combinedDamage = CombinedDamageData::Combine(actor->GetDamageSourceData(), damageConfig);
    if (trackingSnapOnBegin) actor->RotateDirection(GetAimedDirection(), 0, true);
}

Routine LaserSkill::IEPerform() {
    actor->PlayAnimation(animation, {.speed = animSpeed, .fade = animFade});
    actor->SetRootMotionMult(rootMotionMult);
    for (const Ref<Weapon>& weapon : _weapons) weapon->OnChargeFull();
    // The loop has no exit of its own; it runs until the use is stopped from outside.
    while (true) {
        if (_tracking) Track();
        for (Beam& beam : beams) {
            if (_shoot) Fire(beam); // a hit may end the use
        }
        co_await NextFrame();
    }
}

void LaserSkill::SetTracking(bool tracking) {
    // The aim is read when tracking starts and again when it stops, so it is current at both ends.
    _tracking = tracking;
    _aimDir = GetAimedDirection();
}

void LaserSkill::Track() {
    constexpr float AimLineRange = 40;
    _aimDir = GetAimedDirection();
    actor->RotateDirection(_aimDir, trackingSpeed, false);
    if (!showAimLine) return;
    for (const Ref<Weapon>& weapon : _weapons) weapon->ShowIndicator(_aimDir, GetAimedPosition(), AimLineRange, 1, 0);
}

void LaserSkill::Fire(Beam& beam) {
    constexpr float DamageInterval = 0.2f;
    LaserWeapon& laser = *beam.weapon;
    // The cast follows the weapon's launcher, not the stored aim, so the beam goes where the
    // weapon points. The skill's radius is its thickness.
    const auto hit =
        Physics::SphereCast(laser.LauncherPosition(), Radius(), laser.LauncherForward(), Range(), enemyLayerMask);
    if (!hit) return laser.UpdateLaserDistance(Range(), false, {});

    // A length of 0 would show an endless beam.
    laser.UpdateLaserDistance(std::max(hit->distance, TinyLength), true, hit->point);
    // Each beam keeps its own time, so two beams on one target both deal damage. After a hit at
    // 10.0 seconds, one at 10.1 only redraws the beam, and one at 10.3 deals damage again.
    if (Time::Now() - beam.lastTimeDealDamage <= DamageInterval) return;
    auto* target = hit->collider->GetComponentInParent<IDamageTaker>();
    if (!target || !target->Alive()) return;

    // The time is set only when damage is dealt, so touching a dead target or a collider without a
    // damage taker does not delay the next hit.
    beam.lastTimeDealDamage = Time::Now();
    _combinedDamage.UpdateDamageForce(Normalized(target->Position() - actor->Position()), hit->point, hit->point);
    target->TakeDamage(_combinedDamage);
}

void LaserSkill::OnPrepareShoot(int) {
    SkillHelper::PrepareShoot(_weapons);
    PlayIfSet(prepareFeedback);
}

void LaserSkill::OnShoot(int) {
    // Tracking ends as the beam starts, so the owner no longer turns with the aim unless a later
    // event starts it again.
    _tracking = false;
    _shoot = true;
    if (trackingSnapOnShoot || IsZero(_aimDir)) _aimDir = GetAimedDirection();
    if (trackingSnapOnShoot && pellarinSnapOnShoot) actor->RotateDirection(_aimDir, 0, true);
    actor->SetDealingDamage(true);
    SkillHelper::Shoot(_weapons);
}

void LaserSkill::OnEndAttack() {
    for (const Beam& beam : beams) beam.weapon->OnStopUse();
    _shoot = false;
    _stopped = true;
}

void LaserSkill::DoStop() {
    // Cleared before the weapons go back, so that a stop caused by a hit also keeps the remaining
    // beams of that frame from firing.
    _shoot = false;
    SkillHelper::ReleaseWeapons(*pools, _weapons, useCurrentWeapon);
}

} // namespace Quorvane2::inline Skills

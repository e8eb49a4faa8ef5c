/*
 * Shots with a charge phase, built on the clip, aim and firing steps of RangedSkill. The automatic
 * one is driven by the prepare event, which starts a second routine that plays the release clip
 * after a wait. The held one replaces the frame loop: it adds up hold time while the button is
 * down, then plays its release clip, and the shoot event reads that time. Charge state is reset in
 * PrepareSkill and read by the damage and missile getters, so it has to survive from release to
 * shot.
 */
#include "game/Skills/RangedChargeSkills.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Events/BaseEvent.h"
#include "game/Helper/OptionalFx.h"
#include "game/Parameters/Parameters.h"
#include "game/Skills/ArtifactValue.h"
#include "game/Skills/Indicator/MaterialIndicators.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(RangedAutoChargeSkill, RangedSkill) {
    FIELD(releaseAnim).Required().AnimatorState();
    FIELD(holdDuration).AtLeast(0);
    FIELD(chargeFeedback);
    FIELD(shootIndicatorTemplate);
}

ENGINE_TYPE(RangedChargeSkill, RangedSkill) {
    FIELD(chargeTime).AtLeast(0);
    FIELD(releaseAnim).Required().AnimatorState();
    FIELD(releaseAnimSpeed).AtLeast(0);
    FIELD(chargeDamageBonus);
    FIELD(perfectMissileData);
    FIELD(perfectFeedback);
    FIELD(chargeFullFeedback);
    FIELD(chargingAttackEvent);
    FIELD(chargeFullParticles);
}

ENGINE_TYPE(RangedChargeArtifactSkill, RangedChargeSkill) {
    FIELD(levelScale);
}

// The automatic charge

void RangedAutoChargeSkill::PrepareSkill() {
    RangedSkill::PrepareSkill();
    _charging = false;
    _value = 0;
    // The base has just switched tracking off, so this has to come after it; the aim then follows
    // from the first frame without a tracking event.
    tracking = true;
}

Vec3 RangedAutoChargeSkill::LauncherPosition() const {
    return weapons.empty() ? actor->Position() + Axis::Up : weapons.front()->LauncherPosition();
}

void RangedAutoChargeSkill::UpdateAim() {
    if (tracking) {
        aimPos = GetAimedPosition();
        // Runs from above the owner's own position, raised to the launcher's height. An aim point
        // at height 1 and a launcher at 1.5 give a y of -0.5.
        aimDir = aimPos - (Flat(actor->Position()) + Axis::Up * LauncherPosition().y);
        FollowAim();
    }
    // Outside the tracking test, so the marker is still updated, with the last direction, after
    // tracking has stopped.
    if (_charging) UpdateIndicator(aimDir);
}

void RangedAutoChargeSkill::OnPrepareShoot(int index) {
    RangedSkill::OnPrepareShoot(index);
    if (!weapons.empty()) weapons.front()->StartCharge();
    _charging = true;
    // A second prepare event restarts the wait; otherwise the earlier routine would still play the
    // release clip at its own time.
    releaseRoutine.Stop();
    releaseRoutine = actor->StartRoutine(IERelease());
    PlayIfSet(chargeFeedback);
}

Routine RangedAutoChargeSkill::IERelease() {
    co_await WaitSeconds(holdDuration);
    actor->PlayAnimation(releaseAnim, {.speed = animSpeed, .fade = animFade});
}

void RangedAutoChargeSkill::DoStop() {
    // Skill stops only its own two routines. Left running, this one could play the release clip
    // after the use is over.
    releaseRoutine.Stop();
    RangedSkill::DoStop();
}

// The held charge

void RangedChargeSkill::Validate(Validation& check) const {
    RangedSkill::Validate(check);
    // ExtraCycles divides by this, and at zero Charged would be true before any hold.
    check.Require(chargeTime > 0, "chargeTime", "must be above 0");
}

void RangedChargeSkill::PrepareSkill() {
    RangedSkill::PrepareSkill();
    _isAnimCanRelease = _chargeInputRelease = _shoot = chargeFxStarted = false;
    _holdTime = _overHoldTime = 0;
}

Routine RangedChargeSkill::IEPerform() {
    StartClip();
    while (true) {
        CaptureAim();
        actor->RotateDirection(aimDir, trackingSpeed, false);
        // The release is latched: a button let go before the clip reaches its hold point is
        // remembered, and the loop then breaks there with no charge.
        if (!_chargeInputRelease)
            _chargeInputRelease = actor->GetChargingInputRelease(InputIndex(), GetInputSkillIndex());
        if (_isAnimCanRelease) {
            if (_chargeInputRelease) break;
            Charge();
            UpdateIndicator(aimDir);
        }
        co_await NextFrame();
    }

    actor->PlayAnimation(releaseAnim, {.speed = releaseAnimSpeed, .fade = animFade});
    EachWeapon(&Weapon::StopCharge);
    DespawnIndicator();
    // The routine does not return by itself; it plays out the recoil until Skill stops it.
    while (true) {
        Recoil();
        co_await NextFrame();
    }
}

void RangedChargeSkill::Charge() {
    constexpr float ChargeFxDelay = 0.25f; // so that a tap shows none
    if (_holdTime >= ChargeFxDelay && !std::exchange(chargeFxStarted, true)) EachWeapon(&Weapon::StartCharge);
    if (Charged()) return Overcharge();

    // Capped at the charge time, so the lines below the next test run in one frame only; later
    // frames go to Overcharge.
    _holdTime = std::min(_holdTime + Time::DeltaTime(), chargeTime);
    if (!Charged()) return;
    EachWeapon(&Weapon::OnChargeFull);
    PlayIfSet(chargeFullFeedback);
}

void RangedChargeSkill::Overcharge() {
    constexpr float AboveHead = 0.3f;
    const int before = ExtraCycles();
    _overHoldTime += Time::DeltaTime();
    const int cycles = ExtraCycles();
    // Only a frame that completes a further charge gets past here. With a charge time of 1.5, an
    // extra hold going from 2.98 to 3.01 moves the cycles from 1 to 2.
    if (cycles == before || chargeFullParticles.empty() || LimitChargeWeapon() < cycles) return;

    // The cycles are at least 1 here, so the index stays at 0 or above; past the end of the list
    // the last effect repeats.
    ParticleSystem& fx =
        pools->Spawn(chargeFullParticles[std::min<std::size_t>(cycles, chargeFullParticles.size()) - 1]);
    fx.GetTransform().SetPosition(actor->HeadPosition() + Axis::Up * AboveHead);
    fx.Play();
}

float RangedChargeSkill::LimitChargeWeapon() const {
    const Parameters* parameters = actor->GetParameters();
    return parameters ? parameters->LimitChargeWeapon->Value() : 0;
}

void RangedChargeSkill::EachWeapon(void (Weapon::*call)()) const {
    for (const Ref<Weapon>& weapon : weapons) (*weapon.*call)();
}

void RangedChargeSkill::OnShoot(int index) {
    _shoot = true;
    // Set before the base fires, because GetMissileData reads this count to choose the missile.
    actor->SetRangedPerfectCount(Charged() ? 1 : 0);
    RangedSkill::OnShoot(index);
    if (actor->RangedPerfectCount() > 0) PlayIfSet(perfectFeedback);
    if (chargingAttackEvent && Charged()) chargingAttackEvent->Raise();
}

void RangedChargeSkill::OnRollCancel() {
    // The flag keeps a cancel after the shot from firing again.
    if (!_shoot) OnShoot(0);
    EachWeapon(&Weapon::StopCharge);
}

DamageSourceData RangedChargeSkill::GetDamageSourceData() const {
    DamageSourceData source = RangedSkill::GetDamageSourceData();
    if (Charged()) {
        const int cycles = std::min(ExtraCycles(), RoundToInt(LimitChargeWeapon()));
        // Each further cycle adds a whole charged hit. A bonus of 0.5 and 2 cycles add 0.5 + 1.5 *
        // 2 = 3.5.
        source.damageBonus += chargeDamageBonus + (1 + chargeDamageBonus) * cycles;
    }
    return source;
}

const MissileData& RangedChargeSkill::GetMissileData(int index) const {
    const bool perfect = actor->RangedPerfectCount() != 0 && !perfectMissileData.empty();
    return perfect ? PickMissile(perfectMissileData, index) : RangedSkill::GetMissileData(index);
}

float RangedChargeArtifactSkill::GetDamageBonus() const {
    return ArtifactValue(BaseStat(), levelScale, Power());
}

DamageSourceData RangedChargeArtifactSkill::GetDamageSourceData() const {
    DamageSourceData source = RangedChargeSkill::GetDamageSourceData();
    // Replaces the bonus instead of adding to it: a bonus of 0.5 and an artifact value of 2 give
    // 3.
    source.damageBonus = (1 + source.damageBonus) * GetDamageBonus();
    return source;
}

std::string RangedChargeArtifactSkill::GetDesc() const {
    return DescribeArtifact(desc, GetDamageBonus());
}

} // namespace Quorvane2::inline Skills

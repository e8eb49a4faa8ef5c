/*
 * Runs the hold-and-release part of a ground cast for the skill that owns it. Prepare takes the
 * weapons and the marker, StartClip begins the pose, and Hold then runs each frame until both the
 * clip's OnChargeFull and the button's release have come, in either order. Release plays the
 * second clip, and PutAway gives back what Prepare took. The aim, weapons and flags are shared
 * between these steps, so Prepare must come first in each use.
 */
#include "game/Skills/Special/GroundCast.h"

#include "engine/Physics/Physics.h"
#include "engine/Reflection/Describe.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Helper/SkillWeapons.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(GroundCast) {
    FIELD(animFade);
    FIELD(animation).AnimatorState();
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
    FIELD(prepareFeedback);
    FIELD(shootDisplayText);
    FIELD(indicatorData);
    FIELD(ground);
}

void GroundCast::Validate(Validation& check) const {
    // StartClip and Release index this list, and Release divides by its size, so it must not be
    // empty.
    check.Require(!animation.empty(), "animation", "must have a pair of clips");
}

Vec3 GroundCast::OnGround(const Vec3& point) const {
    constexpr float Above = 2;
    constexpr float Reach = 10;
    // The ray starts 2 above the point and is 10 long, so it finds ground from 2 above to 8 below:
    // for a point at height 1, from 3 down to -7.
    const auto hit = Physics::Raycast(point + Axis::Up * Above, Axis::Down, Reach, ground);
    return hit ? hit->point : NavHelper::Snap(point, Reach, NavMesh::Walkable);
}

void GroundCast::CaptureAim(const Skill& skill) {
    aimDir = skill.GetAimedDirection();
    aimPos = skill.GetAimedPosition();
}

void GroundCast::Prepare(const Skill& skill, Pools& pools) {
    IActor& caster = *skill.GetActor();
    caster.StopMovement();
    weapons = SkillHelper::TakeWeapons(pools, caster, attachConfigs, useCurrentWeapon);
    _isAnimCanRelease = _chargeInputRelease = chargeFxStarted = false;
    aimDir = {};
    indicator = indicatorData.Spawn(pools);
}

void GroundCast::StartClip(IActor& caster) const {
    const RandomPoseAnim& pose = animation.at(_randPose);
    caster.PlayAnimation(pose.startAnim, {.speed = pose.startAnimSpeed, .fade = animFade});
}

bool GroundCast::Hold(const Skill& skill) {
    IActor& caster = *skill.GetActor();
    CaptureAim(skill);
    caster.RotateDirection(aimDir, trackingSpeed, false);
    // Once seen, the release is remembered, so a button let go before OnChargeFull still casts
    // when that event comes.
    if (!_chargeInputRelease)
        _chargeInputRelease = caster.GetChargingInputRelease(skill.InputIndex(), skill.GetInputSkillIndex());
    if (!_isAnimCanRelease) return true;
    if (_chargeInputRelease) return false;
    if (!std::exchange(chargeFxStarted, true)) EachWeapon(&Weapon::StartCharge);
    return true;
}

void GroundCast::UpdateIndicator(const Skill& skill) {
    if (indicator)
        indicator->DoUpdate(&skill.GetActor()->GetTransform(), aimPos, aimDir, skill.Range(), skill.Radius());
}

void GroundCast::Release(IActor& caster, Pools& pools) {
    const RandomPoseAnim& pose = animation.at(_randPose);
    caster.PlayAnimation(pose.endAnim, {.speed = pose.endAnimSpeed, .fade = animFade});
    EachWeapon(&Weapon::StopCharge);
    // Moves on only after the end clip is chosen, so both clips of a use come from one pair. Three
    // pairs go 0, 1, 2, 0; a use cut short before this repeats its pair.
    _randPose = (_randPose + 1) % animation.size();
    DespawnIndicator(pools);
}

void GroundCast::Announce(IActor& caster, Pools& pools) {
    if (shootDisplayText.ShouldDisplay()) shootDisplayText.Display(&caster);
    DespawnIndicator(pools);
}

void GroundCast::PutAway(Pools& pools) {
    // A button let go leaves this to Release, so only an interrupted hold stops the charge here.
    // The flag is cleared either way.
    if (std::exchange(chargeFxStarted, false) && !_chargeInputRelease) EachWeapon(&Weapon::StopCharge);
    SkillHelper::ReleaseWeapons(pools, weapons, useCurrentWeapon);
    DespawnIndicator(pools);
}

void GroundCast::OnPrepareShoot() const {
    SkillHelper::PrepareShoot(weapons);
    PlayIfSet(prepareFeedback);
}

void GroundCast::StopPrepareFeedback() const {
    StopIfSet(prepareFeedback);
}

void GroundCast::EachWeapon(void (Weapon::*call)()) const {
    for (const Ref<Weapon>& weapon : weapons) (*weapon.*call)();
}

} // namespace Quorvane2::inline Skills

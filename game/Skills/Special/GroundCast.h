#pragma once

#include <vector>

#include "engine/Scene/Layer.h"
#include "framework/ObjectPooling/Lease.h"
#include "game/Skills/Indicator/AttackIndicator.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/AttachConfig.h"
#include "game/Skills/Weapons/Weapon.h"

namespace Quorvane2::inline Skills {

/// The part of a skill that holds a pose while its button is down, marks a point on the ground, and plays the clip that
/// casts there once the button is let go. The first clip needs `OnChargeFull`, and the second `OnShoot`.
class GroundCast {
public:
    void Validate(Validation& check) const;

    /// The ground below a point; or else the nearest that can be walked on; or else the point itself.
    Vec3 OnGround(const Vec3& point) const;
    const Vec3& AimDir() const { return aimDir; }
    const Vec3& AimPos() const { return aimPos; }
    void CaptureAim(const Skill& skill);

    // The steps of a use, in order

    void Prepare(const Skill& skill, Pools& pools);
    void StartClip(IActor& caster) const;

    /// For every frame: turns the caster to the aim. False once the clip has reached its hold and the button is up.
    bool Hold(const Skill& skill);
    bool IsCharging() const { return _isAnimCanRelease; }
    void UpdateIndicator(const Skill& skill);
    void Release(IActor& caster, Pools& pools);

    /// Shows the skill's text and removes the marker.
    void Announce(IActor& caster, Pools& pools);

    /// Leaves nothing of the use. It may be called again.
    void PutAway(Pools& pools);

    void OnPrepareShoot() const;
    void OnChargeFull() { _isAnimCanRelease = true; }
    void StopPrepareFeedback() const;
    void DespawnIndicator(Pools& pools) { indicator.Despawn(pools); }
    void EachWeapon(void (Weapon::*call)()) const;

private:
    DESCRIBED(GroundCast);

    bool animFade = true;
    std::vector<RandomPoseAnim> animation; ///< Used in turn.
    float trackingSpeed = 5;
    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    Ref<Feedback> prepareFeedback;
    DisplayText shootDisplayText;
    AttackIndicatorData indicatorData;
    LayerMask ground;

    Weapons weapons;
    Vec3 aimDir;
    Vec3 aimPos;
    Lease<AttackIndicator> indicator;
    bool _isAnimCanRelease = false;
    bool _chargeInputRelease = false;
    bool chargeFxStarted = false;
    std::size_t _randPose = 0;
};

} // namespace Quorvane2::inline Skills

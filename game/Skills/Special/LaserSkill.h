#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Layer.h"
#include "game/Skills/Skill.h"
#include "game/Skills/Weapons/AttachConfig.h"
#include "game/Skills/Weapons/RangedWeapon.h"

namespace Quorvane2::inline Skills {

/// Fires a beam from each of its laser weapons, from its clip's shoot event until the attack ends.
class LaserSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return _stopped; }

    void OnBeginTracking(int) override { SetTracking(true); }
    void OnStopTracking(int) override { SetTracking(false); }
    void OnPrepareShoot(int index) override;
    void OnShoot(int index) override;
    void OnEndAttack() override;
    /// A roll or an artifact that cuts in takes the clip away before it ends the attack, so the beam ends here.
    void OnRollCancel() override { OnEndAttack(); }

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

private:
    DESCRIBED(LaserSkill);

    struct Beam {
        Ref<LaserWeapon> weapon;
        float lastTimeDealDamage = 0;
    };

    void SetTracking(bool tracking);
    void Track();
    void Fire(Beam& beam);

    std::string animation;
    float animSpeed = 1;
    bool animFade = true;
    float trackingSpeed = 5;
    bool trackingSnapOnBegin = false; ///< Faces the aim at once.
    bool trackingSnapOnShoot = false; ///< Reads the aim again as it fires,
    bool pellarinSnapOnShoot = true;  ///< and then faces it at once.
    bool showAimLine = false;
    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    Ref<Feedback> prepareFeedback;
    DamageConfig damageConfig;
    LayerMask enemyLayerMask;

    bool _stopped = false;
    bool _tracking = false;
    bool _shoot = false;
    Vec3 _aimDir;
    Weapons _weapons;
    std::vector<Beam> beams;
    CombinedDamageData _combinedDamage;
};

} // namespace Quorvane2::inline Skills

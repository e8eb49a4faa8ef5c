#pragma once

#include <vector>

#include "game/Helper/Volley.h"

namespace Quorvane2::inline SubActions {

/// What the actions that shoot have in common. Its settings go into the request: see `ShootData`.
class VolleyAction : public SubAction {
protected:
    /// A request with these settings, yet to be placed and aimed.
    ShootData BeginRequest(IActor& shooter, const DamageSourceData& sourceData) const;

    float range = 0;
    int shootTime = 1;

private:
    DESCRIBED(VolleyAction);

    float randomRange = 0;
    float shootTimeDelay = 0.1f;
    float shootTimeSpread = 5;
    float spreadAngleStep = 0;
    float randomAngleStep = 0;
    int spreadCount = 1;
    int randomSpreadCount = 0;
    MissileData missileData;
    Ref<Feedback> shootFeedback;
};

/// Shoots at once: along its owner's aim, or at a random enemy.
class RangedAttackAction : public VolleyAction {
public:
    void Trigger(Object& target, IActor* actor) override;
    int GetShootTime(const IActor* actor) const;

private:
    DESCRIBED(RangedAttackAction);

    IDamageTaker* PickEnemy(const IActor& shooter) const;

    bool trackingSnapOnShoot = false;
    bool randomTarget = false; ///< Prefers any enemy in range to the aimed one.
    ParameterSelector shootTimeBonus;
    float shootTimeDamageReduce = 0;
    float shootTimeRangeBonus = 0;
    bool snapDirectionToTarget = false;
    bool clampRangeOnSnapDirection = false;
    bool useCurrentWeapon = true;
    std::vector<AttachConfig> attachConfigs;
};

/// Fires `shootTime` single shots a tenth of a second apart, each at the nearest enemy that has had none yet.
class RangedAutoTargetAction : public VolleyAction {
public:
    void Trigger(Object& target, IActor* firedBy) override;
    void Attach(Object&) override { StopPerformRoutine(); }
    void Detach(Object&) override { StopPerformRoutine(); }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(RangedAutoTargetAction);

    IDamageTaker* FirstEnemy() const;

    /// Without an enemy it shoots at a random point.
    void ShootAt(IDamageTaker* enemy, const Vec3& position, const Vec3& launchPos);

    Vec3 launchPositionOffset; ///< In the shooter's axes.
    Ref<ParticleSystem> launcherFxTemplate;
    float delay = 0;
    bool isGetNearestTarget = false; ///< Otherwise the first shot takes any enemy in range.

    RangedAttackActionData data;
    Ref<IActor> actor;
};

} // namespace Quorvane2::inline SubActions

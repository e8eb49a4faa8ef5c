#pragma once

#include <optional>

#include "framework/Feedbacks/Feedback.h"
#include "game/Helper/SkillHelper.h"
#include "game/Skills/Missile/MissileData.h"

namespace Quorvane2::inline Helpers {

/// One request to shoot: some volleys, each a fan of missiles. Fill it with designated initialisers.
struct ShootData {
    Ref<IActor> actor;
    DamageSourceData sourceData;
    MissileData missileData;
    Weapons weapons; ///< Each fires the whole request from its launcher. Without any, it is fired from `launchPos`.
    Vec3 position;   ///< The shooter's: the centre of the circle on which its range ends.
    Vec3 launchPos;
    Vec3 direction;
    bool isShootForward = false; ///< Aims level.
    Ref<IDamageTaker> target;
    std::optional<Vec3> targetPos; ///< The aimed point. Only without one is the shot aimed along `direction`.

    int shootTime = 1;               ///< Volleys.
    float shootTimeDelay = 0;        ///< Seconds between them.
    float shootTimeSpread = 0;       ///< Degrees by which later volleys wander, if they are not fans.
    float shootTimeDamageReduce = 0; ///< Added once to the damage bonus of later volleys.
    float shootTimeRangeBonus = 0;   ///< Added to the range with each volley.

    int spreadCount = 1; ///< Missiles in a volley.
    int randomSpreadCount = 0;
    float spreadAngleStep = 0; ///< Degrees between them.
    float randomAngleStep = 0;
    float spreadDamageReduce = 0; ///< Added to the damage bonus of all but the middle one.

    float range = 0;
    float randomRange = 0; ///< This and the two other random settings vary theirs by as much either way.
    float radiusBonus = 0;
    bool snapDirectionToTarget = false;
    bool snapDirectionToTargetMinYAngle = false; ///< A snapped shot never aims downward.
    bool clampRangeOnSnapDirection = false;      ///< A snapped shot ends at what it is aimed at.
    Ref<Feedback> shootFeedback;                 ///< Played after each volley.
    Delegate<> onHitAction;                      ///< Called as each missile ends.
};

namespace SkillHelper {

/// Fires the request from each of its weapons, or once without.
void OnShoot(Pools& pools, ShootData shootData);

/// Aims it and starts the volleys, of which the first leaves at once. They are a routine of the shooter: one that has
/// despawned fires nothing.
void Shoot(Pools& pools, ShootData shootData);

/// The volleys of a request that has been aimed.
Routine IEShoot(Ref<Pools> pools, ShootData shootData);

} // namespace SkillHelper
} // namespace Quorvane2::inline Helpers

/*
 * OnShoot repeats a request for each weapon, Shoot aims each copy and fixes its range, and the
 * routine IEShoot fires the volleys one by one. Aim and base range are settled before the first
 * volley, so later ones do not turn after a target that moves. FireVolley draws its random values
 * afresh each time, and so varies from volley to volley.
 */
#include "game/Helper/Volley.h"

#include "engine/Core/Random.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Helpers::SkillHelper {
namespace {

float EitherWay(float most) {
    return EngineRandom().Range(-most, most);
}

/// From the launch point to what the request is aimed at.
Vec3 AimOf(const ShootData& shot) {
    if (shot.snapDirectionToTarget && shot.target) {
        const Vec3 aim = shot.target->LockPosition() - shot.launchPos;
        return shot.snapDirectionToTargetMinYAngle && aim.y <= 0 ? Flat(aim) : aim;
    }
    // Relies on Shoot having filled in `targetPos` beforehand. A snapped shot without a target
    // comes here too, and is aimed level.
    const Vec3 aim = *shot.targetPos - shot.launchPos;
    return shot.snapDirectionToTarget || shot.isShootForward ? Flat(aim) : aim;
}

void FireVolley(Pools& pools, const ShootData& shot, int volley) {
    // The upper bound is exclusive, hence the 1: a count of 5 varied by 1 gives 4 to 6. At zero or
    // less no missile leaves, but the feedback still plays.
    const int count = shot.spreadCount + EngineRandom().Range(-shot.randomSpreadCount, shot.randomSpreadCount + 1);
    const float step = shot.spreadAngleStep + EitherWay(shot.randomAngleStep);
    const bool wanders = volley > 0 && step == 0 && shot.shootTimeSpread > 0;
    // Centres the fan on the aim: 4 missiles 10 degrees apart run from -15 to 15. A wandering
    // volley instead sends all its missiles at one random angle.
    float angle = wanders ? EitherWay(shot.shootTimeSpread) : -(count - 1) * step / 2;
    // Added and not subtracted, so only a negative setting reduces the damage.
    const float volleyBonus = shot.sourceData.damageBonus + (volley > 0 ? shot.shootTimeDamageReduce : 0);
    const float volleyRange = shot.range + shot.shootTimeRangeBonus * volley;
    // Rounds down for an even count: of 4 missiles, index 1 is the middle one.
    const int middle = (count - 1) / 2;

    for (int index = 0; index < count; ++index, angle += step) {
        DamageSourceData source = shot.sourceData;
        source.damageBonus = volleyBonus + (index != middle ? shot.spreadDamageReduce : 0);
        const float range = volleyRange + EitherWay(shot.randomRange);
        const Vec3 direction = AngleAxis(angle, Axis::Up) * shot.direction;
        const Vec3 aimedPoint =
            shot.snapDirectionToTarget ? *shot.targetPos : shot.launchPos + Normalized(direction) * range;
        shot.missileData.CreateMissile(
            pools, {shot.actor, shot.launchPos, direction, shot.target, aimedPoint, range, shot.radiusBonus}, source,
            shot.onHitAction);
    }
    PlayIfSet(shot.shootFeedback);
}

} // namespace

void OnShoot(Pools& pools, ShootData shootData) {
    if (shootData.weapons.empty()) return Shoot(pools, std::move(shootData));
    for (const Ref<Weapon>& weapon : shootData.weapons) {
        shootData.launchPos = weapon->LauncherPosition();
        // Passes a copy, so that without a `targetPos` each launcher gets its own and the weapons
        // fire in parallel.
        Shoot(pools, shootData);
    }
}

void Shoot(Pools& pools, ShootData shootData) {
    // Held apart from the request, which is moved away in the same statement that starts the
    // routine.
    const Ref<IActor> shooter = shootData.actor;
    if (!shooter) return;
    if (!shootData.targetPos) shootData.targetPos = shootData.launchPos + shootData.direction * shootData.range;

    const Vec3 aim = AimOf(shootData);
    shootData.direction = Normalized(aim);
    // Turns a range measured from the shooter into a distance from the launch point.
    shootData.range =
        CalculateShootRange(shootData.launchPos, shootData.position, shootData.direction, shootData.range);
    if (shootData.snapDirectionToTarget && shootData.clampRangeOnSnapDirection) {
        // `aim` still has its full length: a target 6 away cuts a range of 9 to 6. Range bonuses
        // of later volleys are added on top.
        shootData.range = std::min(Length(aim), shootData.range);
    }
    shooter->StartRoutine(IEShoot(pools, std::move(shootData)));
}

// Both parameters are values, because the routine outlives the call that starts it and a reference
// could dangle after the first wait.
Routine IEShoot(Ref<Pools> pools, ShootData shootData) {
    for (int volley = 0; volley < shootData.shootTime; ++volley) {
        FireVolley(*pools, shootData, volley);
        co_await WaitSeconds(shootData.shootTimeDelay);
    }
}

} // namespace Quorvane2::inline Helpers::SkillHelper

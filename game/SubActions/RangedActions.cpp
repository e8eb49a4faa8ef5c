/*
 * Turns the settings of a shooting step into `ShootData` requests and hands them to
 * `SkillHelper::OnShoot`. Both concrete actions start from `BeginRequest` and then place and aim
 * the request themselves. `RangedAttackAction` sends one request from inside `Trigger`, with the
 * number of shots written in it. `RangedAutoTargetAction` keeps its trigger data in members and
 * sends one request per shot from a timed routine.
 */
#include "game/SubActions/RangedActions.h"

#include "engine/Core/Random.h"
#include "engine/Effects/ParticleSystem.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(VolleyAction, SubAction) {
    FIELD(range);
    FIELD(randomRange);
    FIELD(shootTime).AtLeast(0);
    FIELD(shootTimeDelay).AtLeast(0);
    FIELD(shootTimeSpread);
    FIELD(spreadAngleStep);
    FIELD(randomAngleStep);
    FIELD(spreadCount).AtLeast(0);
    FIELD(randomSpreadCount);
    FIELD(missileData);
    FIELD(shootFeedback);
}

ENGINE_TYPE(RangedAttackAction, VolleyAction) {
    FIELD(trackingSnapOnShoot);
    FIELD(randomTarget);
    FIELD(shootTimeBonus);
    FIELD(shootTimeDamageReduce);
    FIELD(shootTimeRangeBonus);
    FIELD(snapDirectionToTarget);
    FIELD(clampRangeOnSnapDirection);
    FIELD(useCurrentWeapon);
    FIELD(attachConfigs);
}

ENGINE_TYPE(RangedAutoTargetAction, VolleyAction) {
    FIELD(launchPositionOffset);
    FIELD(launcherFxTemplate);
    FIELD(delay).AtLeast(0);
    FIELD(isGetNearestTarget);
}

// `shootTime` is not copied here: one action writes it into the request with its bonus, the other
// counts its shots in a loop.
ShootData VolleyAction::BeginRequest(IActor& shooter, const DamageSourceData& sourceData) const {
    return {.actor = shooter,
            .sourceData = sourceData,
            .missileData = missileData,
            .shootTimeDelay = shootTimeDelay,
            .shootTimeSpread = shootTimeSpread,
            .spreadCount = spreadCount,
            .randomSpreadCount = randomSpreadCount,
            .spreadAngleStep = spreadAngleStep,
            .randomAngleStep = randomAngleStep,
            .range = range,
            .randomRange = randomRange,
            .shootFeedback = shootFeedback};
}

// Only the bonus is rounded, then added: a `shootTime` of 3 with a bonus of 1.6 gives 5.
int RangedAttackAction::GetShootTime(const IActor* actor) const {
    return shootTime + RoundToInt(shootTimeBonus.ValueIn(actor ? actor->GetParameters() : nullptr));
}

// The aimed enemy is excluded from the random pick, so it is chosen only when nobody else is in
// range. The result is null when there is no aimed enemy either.
IDamageTaker* RangedAttackAction::PickEnemy(const IActor& shooter) const {
    const DamageTakerSet aimed{shooter.AimedEnemy()};
    IDamageTaker* other = randomTarget ? shooter.GetRandomEnemy(range, &aimed) : nullptr;
    return other ? other : shooter.AimedEnemy();
}

// The shot belongs to the actor in the record, without which nothing happens. The `actor` argument
// only supplies the parameters for the shot bonus and shows the label.
void RangedAttackAction::Trigger(Object& target, IActor* actor) {
    const auto data = Get<RangedAttackActionData>(target);
    if (!data.actor) return;
    IActor& shooter = *data.actor;

    ShootData shot = BeginRequest(shooter, data.sourceData);
    if (useCurrentWeapon) shot.weapons = SkillHelper::GetAttachedEquipments(shooter, attachConfigs);
    shot.target = PickEnemy(shooter);
    // Height is dropped, so the shot is aimed level. A way of zero length has no direction to
    // normalize, hence the fallback to the shooter's aim.
    const Vec3 way =
        Flat(randomTarget && shot.target ? shot.target->LockPosition() - shooter.Position() : data.direction);
    shot.direction = Normalized(IsZero(way) ? shooter.AimedDirection() : way);
    if (trackingSnapOnShoot) shooter.RotateDirection(shooter.AimedDirection(), 0, true);
    // Needs the weapons gathered above, and has to run before `shot` is moved into `OnShoot`.
    SkillHelper::Shoot(shot.weapons);

    shot.position = shooter.Position();
    shot.launchPos = shot.position + Axis::Up;
    shot.shootTime = GetShootTime(actor);
    shot.shootTimeDamageReduce = shootTimeDamageReduce;
    shot.shootTimeRangeBonus = shootTimeRangeBonus;
    shot.snapDirectionToTarget = snapDirectionToTarget;
    shot.clampRangeOnSnapDirection = clampRangeOnSnapDirection;
    SkillHelper::OnShoot(*pools, std::move(shot));
    if (displayText.ShouldDisplay()) displayText.Display(actor);
}

// Both members must be set before the routine starts, because it reads them across frames. With a
// null `firedBy` no run starts, and one in progress ends at its next loop check.
void RangedAutoTargetAction::Trigger(Object& target, IActor* firedBy) {
    actor = firedBy;
    data = Get<RangedAttackActionData>(target);
    if (actor) StartPerformRoutine();
}

IDamageTaker* RangedAutoTargetAction::FirstEnemy() const {
    if (isGetNearestTarget) return actor->GetNearestEnemy(range);
    const std::vector<IDamageTaker*> inRange = actor->GetEnemyInRadius(actor->Position(), range);
    return inRange.empty() ? nullptr : inRange.front();
}

Routine RangedAutoTargetAction::IEPerform() {
    constexpr float SearchRange = 30;
    constexpr float ShotInterval = 0.1f;
    DamageTakerSet except;
    Ref<IDamageTaker> enemy = FirstEnemy();
    // Taken once, before the delay, so that the launcher effect and all the shots share one launch
    // point even if the shooter walks on.
    const Vec3 position = actor->Position();
    const Vec3 launchPos = position + actor->GetTransform().TransformDirection(launchPositionOffset);
    if (launcherFxTemplate) {
        ParticleSystem& fx = pools->Spawn(launcherFxTemplate);
        fx.GetTransform().SetPosition(launchPos);
        fx.Play();
    }
    if (delay > 0) co_await WaitSeconds(delay);

    // The actor is checked again after each wait, since it may have gone in the meantime.
    for (int fired = 0; fired < shootTime && actor; ++fired) {
        // The first enemy was chosen before the delay and is replaced if it can no longer be a
        // target. Later shots always search, because `enemy` is emptied after each one. With five
        // shots and three enemies within reach, three are aimed and two go to random points.
        if (!enemy || !enemy->CanBeTarget()) enemy = actor->GetNearestEnemy(SearchRange, &except);
        ShootAt(enemy.Get(), position, launchPos);
        if (enemy) except.insert(std::exchange(enemy, nullptr));
        co_await WaitSeconds(ShotInterval);
    }
}

void RangedAutoTargetAction::ShootAt(IDamageTaker* enemy, const Vec3& position, const Vec3& launchPos) {
    ShootData shot = BeginRequest(*actor, data.sourceData);
    shot.position = position;
    shot.launchPos = launchPos;
    shot.target = enemy;
    shot.snapDirectionToTarget = true;
    if (enemy) {
        const Vec3 way = enemy->LockPosition() - actor->LockPosition();
        shot.direction = IsZero(way) ? actor->AimedDirection() : Normalized(way);
        // An enemy beyond `range` is aimed at only as far as the range goes: with a range of 10
        // and an enemy 25 away, the point lies 10 along the way.
        shot.targetPos = Length(way) > range ? actor->LockPosition() + shot.direction * range : enemy->LockPosition();
    } else {
        shot.direction = SimpleMath::DirectionFromAngle(EngineRandom().Range(0.0f, 360.0f));
        // The point lies between half and full range, so 5 to 10 away for a range of 10.
        shot.targetPos = actor->Position() + shot.direction * (EngineRandom().Range(0.5f, 1.0f) * range);
    }
    SkillHelper::OnShoot(*pools, std::move(shot));
}

} // namespace Quorvane2::inline SubActions

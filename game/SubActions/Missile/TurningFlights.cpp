/*
 * Flies missiles that change course: one jumps between enemies, one goes out and returns to its
 * thrower, and one follows an arc under gravity. Launch sets up the state of a flight, Fly
 * advances it by a frame, and OnHit or OnHitObstacle may redirect or end it in between. The
 * ricochet writes its bonuses into the missile's source data, so they build up along the flight.
 * The boomerang runs on a state that goes from forward to backward once per launch.
 */
#include "game/SubActions/Missile/TurningFlights.h"

#include <cmath>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Utils/CryptoRandom.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Helper/FxHelper.h"
#include "game/Skills/Missile/Missile.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(MissileFlyRicochetAction, MissileFlyAction) {
    FIELD(speed).AtLeast(0);
    FIELD(penetrateDamageBonus);
    FIELD(jumpChance);
    FIELD(jumpCount);
    FIELD(skippedJumpDamageBonus);
    FIELD(jumpDamageBonusParam);
    FIELD(critBonusParam);
    FIELD(defaultJumpCount).AtLeast(0);
    FIELD(jumpDamageBonus);
    FIELD(canCriticalAfterJump);
}

ENGINE_TYPE(MissileFlyBoomerangAction, MissileFlyAction) {
    FIELD(boomerangComebackHitEvent);
    FIELD(rangeBonus);
    FIELD(speed).AtLeast(0);
    FIELD(acceleration);
    FIELD(backSpeed).AtLeast(0);
    FIELD(backAcceleration);
    FIELD(penetrate);
}

ENGINE_TYPE(MissileFlyTrajectoryAction, MissileFlyAction) {
    FIELD(angle);
    FIELD(closerHigherAngle);
    FIELD(gravity);
    FIELD(snapToTarget);
    FIELD(updateRotation);
    FIELD(isHitRotate);
    FIELD(hitOffset);
}

// The ricochet

void MissileFlyRicochetAction::Launch(const MissileSetupData& setup) {
    const IActor* shooter = setup.actor.Get();
    const Parameters* stats = shooter ? shooter->GetParameters() : nullptr;
    const bool lucky = jumpChance.IsValid() && CryptoRandom::Value() < jumpChance.ValueIn(stats);
    // The default count serves both an unlucky roll and a lucky one without a valid jumpCount.
    _jump = lucky && jumpCount.IsValid() ? RoundToInt(jumpCount.ValueIn(stats)) : defaultJumpCount;
    // Used both as the length of each leg and as the radius in which Jump looks for the next
    // enemy.
    _range = std::max(setup.range, flyRange);
    enemyCollection = shooter ? &shooter->EnemyCollection() : nullptr;
    _isPenetrateRanged = shooter && shooter->IsPenetrateRanged();
    _isSkippedJumpDamageBonus = skippedJumpDamageBonus.ValueIn(stats) > 0;
    _totalJumpDamageBonus = jumpDamageBonus + jumpDamageBonusParam.ValueIn(stats);
    missile->SourceData().criticalChanceBonus += critBonusParam.ValueIn(stats);

    enemies.clear();
    hit.clear();
    // The first target counts as already aimed at; Jump hands this set to its search and adds each
    // enemy that it picks.
    if (setup.target) enemies.insert(setup.target);
    Body().SetPosition(setup.source);
    Head(setup.direction);
}

void MissileFlyRicochetAction::Head(const Vec3& direction) {
    _destination = Body().Position() + direction * _range;
    Body().SetForward(direction);
}

void MissileFlyRicochetAction::Fly() {
    StepTowards(_destination, speed);
    if (HasReached(_destination)) missile->Despawn();
}

void MissileFlyRicochetAction::OnHit(Object& target) {
    // Only the first contact with a taker counts, so touching it again neither uses up a jump nor
    // ends the flight.
    if (!hit.insert(Get<MissileHitActionData>(target).damageTaker).second) return;
    // Jumps are spent first: with 2 of them, the first two takers turn the missile, and from the
    // third on it passes through or ends.
    if (_jump > 0) {
        Jump();
    } else if (_isPenetrateRanged) {
        missile->SourceData().damageBonus += penetrateDamageBonus;
    } else {
        missile->Despawn();
    }
}

void MissileFlyRicochetAction::Jump() {
    constexpr float NeverCritical = -999;
    --_jump;
    DamageSourceData& source = missile->SourceData();
    if (!_isSkippedJumpDamageBonus) source.finalDamageBonus += _totalJumpDamageBonus;
    // Added to the chance rather than replacing it; the value is so low that no ordinary bonus can
    // lift the sum above zero.
    if (!canCriticalAfterJump) source.criticalChanceBonus += NeverCritical;

    const Vec3 anywhere = SimpleMath::RandomOnCircleXZ();
    IDamageTaker* next = enemyCollection ? enemyCollection->GetNearest(Body().Position(), _range, &enemies) : nullptr;
    if (next) enemies.insert(next);
    // With no enemy to be found it still leaves in a random direction on the ground plane, again
    // with the full range before it.
    Head(next ? Normalized(next->LockPosition() - Body().Position()) : anywhere);
}

// The boomerang

void MissileFlyBoomerangAction::Launch(const MissileSetupData& setup) {
    direction = setup.direction;
    destination = setup.source + setup.direction * setup.range;
    Body().SetPositionAndRotation(setup.source, LookRotation(direction));
    state = BoomerangState::FlyForward;
    rangeBonusValue = rangeBonus.ValueIn(setup.actor ? setup.actor->GetParameters() : nullptr);
    flySpeed = ForwardSpeed();
}

void MissileFlyBoomerangAction::Fly() {
    switch (state) {
    case BoomerangState::FlyForward: return FlyForward();
    case BoomerangState::FlyBackward: return FlyBackward();
    case BoomerangState::Stop: return OnStop();
    }
}

void MissileFlyBoomerangAction::FlyForward() {
    StepTowards(destination, flySpeed);
    // Replaces the direction that StepTowards has just set from the body's facing.
    missile->SetCurrentDirection(direction);
    flySpeed -= acceleration * Time::DeltaTime();
    // Whichever comes first turns it: starting at 20 with an acceleration of 40, it is out of
    // speed after half a second and about 5 units, however far the destination is.
    if (flySpeed > 0 && !IsZero(Body().Position() - destination)) return;
    // A turn at the end of the way starts back from rest, while one caused by a hit or a wall
    // skips this line and keeps the speed it had.
    flySpeed = 0;
    OnReachDestination();
}

void MissileFlyBoomerangAction::OnReachDestination() {
    // A hit, a wall and the end of the way can all ask for the turn; only the first gets it.
    if (state != BoomerangState::FlyForward) return;
    state = BoomerangState::FlyBackward;
    // OnHitObstacle measures from here whether the missile has left the wall that turned it.
    reachDestinationPos = Body().Position();
    missile->ResetHit();
}

void MissileFlyBoomerangAction::FlyBackward() {
    const IActor* thrower = missile->GetActor();
    // Without a living thrower there is no hand to return to, so the flight ends where it is.
    if (!thrower || thrower->Destroyed() || !thrower->Alive()) return missile->Despawn();

    const Vec3 hand = thrower->LockPosition();
    direction = hand - Body().Position();
    StepTowards(hand, flySpeed);
    // The body keeps its launch rotation on the way back, so its forward would not point at the
    // hand.
    missile->SetCurrentDirection(direction);
    flySpeed = std::min(BackwardSpeed(), flySpeed + backAcceleration * Time::DeltaTime());
    if (HasReached(hand)) missile->Despawn();
}

void MissileFlyBoomerangAction::OnHit(Object& target) {
    switch (state) {
    case BoomerangState::FlyForward:
        if (!penetrate) OnReachDestination();
        return;
    case BoomerangState::FlyBackward:
        // Only takers that are actors raise the event, and only on the way back.
        if (boomerangComebackHitEvent && Get<MissileHitActionData>(target).damageTaker.As<IActor>()) {
            boomerangComebackHitEvent->Raise();
        }
        return;
    case BoomerangState::Stop: return;
    }
    throw std::out_of_range("state");
}

void MissileFlyBoomerangAction::OnHitObstacle(Object& target) {
    constexpr float TurningRoom = 1; // within which it may still graze the wall that turned it
    ShowObstacleHit(Get<MissileHitActionData>(target));
    if (state == BoomerangState::FlyForward) {
        OnReachDestination();
    } else if (state == BoomerangState::FlyBackward &&
               !SimpleMath::InRange(Body().Position(), reachDestinationPos, TurningRoom)) {
        missile->Despawn();
    }
}

// The arc

void MissileFlyTrajectoryAction::Validate(Validation& check) const {
    // LaunchVelocity takes a square root of a term with gravity as a factor: 0 would give no
    // speed, and a negative value no real root for an ordinary shot.
    check.Require(gravity > 0, "gravity", "must be above 0");
}

void MissileFlyTrajectoryAction::Launch(const MissileSetupData& setup) {
    const Vec3 aimed = setup.target ? setup.target->Position() : setup.targetPos;
    // Snapping aims at the target's own point, height included; otherwise the landing is a full
    // range along the shot's direction.
    const Vec3 landing = snapToTarget ? aimed : setup.source + setup.direction * setup.range;
    velocity = LaunchVelocity(landing - setup.source, setup.range);
    _defaultLaunchPos = setup.source;
    Body().SetPosition(setup.source);
    if (updateRotation) Body().SetForward(velocity);
    missile->SetTargetPos(landing);
}

// Solves the throwing parabola for the speed that passes through the landing point at the chosen
// pitch. On level ground, with a reach of 10, a pitch of 45 degrees and a gravity of 10, the rise
// is 10 and the speed is 10.
Vec3 MissileFlyTrajectoryAction::LaunchVelocity(const Vec3& way, float range) const {
    // A landing point beyond the range gets the speed for the range alone, so on level ground the
    // missile falls short of it.
    const float reach = std::min(Length(way), range);
    // The pitch goes from 90 degrees at no distance to the set angle at full range: with an angle
    // of 45, half the range gives 67.5.
    const float pitch = (closerHigherAngle ? Clamp01(reach / range) * (angle - 90) + 90 : angle) * DegToRad;
    const float rise = reach * std::tan(pitch);
    const float cosine = std::cos(pitch);
    const float launchSpeed = std::sqrt(reach * reach * gravity / (2 * cosine * cosine * (rise - way.y)));
    // A landing point at or above the line of the pitch has no solution, and the root is then
    // infinite or not a number. The missile gets no velocity instead and simply drops.
    return std::isfinite(launchSpeed) ? launchSpeed * Normalized(Vec3(way.x, rise, way.z)) : Vec3();
}

void MissileFlyTrajectoryAction::Fly() {
    constexpr float LongestFall = 20;
    velocity += Axis::Down * gravity * Time::DeltaTime();
    Body().SetPosition(Body().Position() + velocity * Time::DeltaTime());
    if (updateRotation) Body().SetForward(velocity);
    missile->SetCurrentDirection(Body().Forward());
    // Ends a missile that has met nothing on its way down, which would otherwise fall on without
    // end.
    if (Body().Position().y <= _defaultLaunchPos.y - LongestFall) missile->Despawn();
}

void MissileFlyTrajectoryAction::OnHitObstacle(Object& target) {
    const auto hit = Get<MissileHitActionData>(target);
    FxHelper::SpawnFx(*pools, hit.hitPosition + hitOffset, isHitRotate ? hit.hitDirection : Vec3(), hitFxTemplate,
                      hitObstacleFeedback);
    missile->Despawn();
}

} // namespace Quorvane2::inline SubActions

/*
 * Flies missiles along straight legs towards a fixed destination. StartLeg sets the destination
 * and the heading, Step moves one frame and reports arrival, and the subclasses differ in what
 * they make of that. One slows down and outlives its arrival after a hit, one watches for the
 * hero, and one starts a new leg at each wall. State for a single flight is reset in Launch, after
 * the base has started the leg.
 */
#include "game/SubActions/Missile/StraightFlights.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Events/BaseEvent.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/Player/Player.h"
#include "game/Skills/Missile/Missile.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(MissileFlyStraightAction, MissileFlyAction) {
    FIELD(speed).AtLeast(0);
    FIELD(startingOffset);
    FIELD(limitHeight);
}

ENGINE_TYPE(MissileFlyStraightSlowOnHitAction, MissileFlyStraightAction) {
    FIELD(speedOnHit).AtLeast(0);
    FIELD(durationAfterHit).AtLeast(0);
}

ENGINE_TYPE(TutorialMissileFlyAction, MissileFlyStraightAction) {
    FIELD(playerVariable).Required();
    FIELD(tutEvent);
    FIELD(tutTriggerRangeSqr);
}

ENGINE_TYPE(MissileFlyBounceAction, MissileFlyStraightAction) {
    FIELD(bounceCount).AtLeast(0);
}

void MissileFlyStraightAction::StartLeg(const Vec3& from, const Vec3& direction) {
    destination = from + direction * flyRange;
    // Without this cap a rising shot would keep climbing towards its goal while Step pulls it
    // down.
    destination.y = std::min(destination.y, limitHeight);
    const Quat heading = LookRotation(direction);
    Body().SetPositionAndRotation(from + heading * startingOffset, heading);
}

bool MissileFlyStraightAction::Step() {
    constexpr float SinkRate = 10;
    StepTowards(destination, Speed());
    // Covers part of the excess each frame: at 60 frames a second a missile at 6 with a limit of 3
    // moves a sixth of the way, to 5.5.
    if (const Vec3 place = Body().Position(); place.y > limitHeight) {
        Body().SetPosition({place.x, Lerp(place.y, limitHeight, SinkRate * Time::DeltaTime()), place.z});
    }
    return HasReached(destination);
}

void MissileFlyStraightAction::Fly() {
    if (Step()) missile->Despawn();
}

void MissileFlyStraightSlowOnHitAction::Launch(const MissileSetupData& setup) {
    MissileFlyStraightAction::Launch(setup);
    _isHit = false;
}

void MissileFlyStraightSlowOnHitAction::OnHit(Object&) {
    _isHit = true;
    _timeHit = Time::Now();
}

void MissileFlyStraightSlowOnHitAction::Fly() {
    const bool arrived = Step();
    // Step runs first, so the missile moves either way. After a hit only the time counts, even at
    // the destination: hits at 2.0 and 2.3 seconds with a duration of 0.5 end it at 2.8.
    if (_isHit ? Time::Now() - _timeHit >= durationAfterHit : arrived) missile->Despawn();
}

void TutorialMissileFlyAction::Fly() {
    MissileFlyStraightAction::Fly();
    const Ref<Player> hero = playerVariable->Value();
    // Launch does not reset the flag, so the event is raised once in the life of this action, not
    // once per flight.
    if (_tutTriggered || !hero) return;
    _tutTriggered = SimpleMath::SqrDist(Body().Position(), hero->LockPosition()) <= tutTriggerRangeSqr;
    if (_tutTriggered && tutEvent) tutEvent->Raise();
}

void MissileFlyBounceAction::Launch(const MissileSetupData& setup) {
    MissileFlyStraightAction::Launch(setup);
    _direction = setup.direction;
    _currentBounceRemain = bounceCount;
}

void MissileFlyBounceAction::OnHitObstacle(Object& target) {
    const auto hit = Get<MissileHitActionData>(target);
    ShowObstacleHit(hit);
    // Counted down before the test: a bounceCount of 3 gives two bounces and an end at the third
    // wall, while 0 and 1 both end it at the first.
    if (--_currentBounceRemain <= 0) return missile->Despawn();
    _direction = Reflect(_direction, hit.hitNormal);
    StartLeg(hit.hitPosition, _direction);
}

} // namespace Quorvane2::inline SubActions

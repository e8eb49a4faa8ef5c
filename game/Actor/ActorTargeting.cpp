/*
 * Finds whom an actor aims at, using the ally and enemy collections of its teamConfig. Aim
 * assistance passes candidates through an AimCone built from the reach and angle given, and the
 * choice is remembered in aimedTarget. The distance and attack range queries use aimedEnemy
 * instead, along with the current or next skill.
 */
#include "game/Actor/Actor.h"
#include "game/Actor/AimCone.h"
#include "game/Combat/TeamConfig.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

DamageTakerCollection& Actor::AllyCollection() const {
    return *teamConfig->allyCollection;
}

DamageTakerCollection& Actor::EnemyCollection() const {
    return *teamConfig->enemyCollection;
}

void Actor::AddToAllyCollection() {
    // The accessors dereference without a test, so both pointers are checked first. The Contains
    // test keeps repeated calls from adding the actor twice.
    if (teamConfig && teamConfig->allyCollection && !AllyCollection().Contains(this)) AllyCollection().Add(this);
}

void Actor::RemoveFromAllyCollection() {
    if (teamConfig && teamConfig->allyCollection) AllyCollection().Remove(this);
}

Vec3 Actor::GetAimPosition() {
    if (aimedEnemy) return aimedEnemy->LockPosition();
    const Skill* skill = GetCurrentOrNextSkill();
    // With no skill the range is 0, and the result is the actor's own position.
    return Position() + AimedDirection() * (skill ? skill->Range() : 0);
}

IDamageTaker* Actor::GetAimedEnemy(const Vec3& forward, float range, bool followAngle) {
    const Skill* skill = GetCurrentOrNextSkill();
    if (!skill || skill->AimAssistAngle() <= 0) return nullptr;
    return GetAimedEnemyInternal(forward, range, skill->AimAssistAngle(), followAngle, false, false);
}

IDamageTaker* Actor::GetAimedEnemyInternal(const Vec3& forward, float range, float minAngle, bool followAngle,
                                           bool includeAlly, bool allyAimed) {
    const Vec3 position = Position();
    AimCone cone{forward, range * range, minAngle, followAngle};
    // Aiming at allies falls back on the actor itself, so that search never returns null; aiming
    // at enemies can.
    IDamageTaker* best = allyAimed ? this : nullptr;
    const auto consider = [&](IDamageTaker& candidate) {
        // The last candidate accepted wins, so any preference among them rests with the cone,
        // which judges offsets from the actor, not world positions.
        if (&candidate != this && cone.Accept(candidate.LockPosition() - position)) best = &candidate;
    };

    if (!allyAimed) EnemyCollection().ForEachTarget(consider);
    if (allyAimed || includeAlly) AllyCollection().ForEachTarget(consider);
    aimedTarget = best;
    return best;
}

IDamageTaker* Actor::GetNearestEnemy(float range, const DamageTakerSet* except) {
    nearestTarget = EnemyCollection().GetNearest(Position(), range, except);
    return nearestTarget.Get();
}

IDamageTaker* Actor::GetRandomEnemy(float range, const DamageTakerSet* except) const {
    return EnemyCollection().GetRandom(Position(), range, except);
}

std::vector<IDamageTaker*> Actor::GetEnemyInRadius(const Vec3& position, float range) const {
    return EnemyCollection().GetInRadius(position, range);
}

float Actor::GetEnemyDistance() const {
    constexpr float OutOfReach = 1000;
    // With no aimed enemy, the large distance keeps IsEnemyInAttackRange false for any reach up to
    // 1000.
    return aimedEnemy ? Length(Flat(aimedEnemy->Position() - Position())) : OutOfReach;
}

bool Actor::IsEnemyInAttackRange(float offset) {
    const Skill* skill = GetCurrentOrNextSkill();
    return skill && GetEnemyDistance() < skill->Range() + offset;
}

} // namespace Quorvane2::inline Actors

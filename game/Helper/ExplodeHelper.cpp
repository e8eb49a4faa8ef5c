/*
 * Finds the damage takers in a sphere and hurts them. The scans share one search, which boils the
 * overlapping colliders down to one entry for each living taker. Scan and the shock wave then push
 * each taker away from the centre, while the reflected wave deals true damage without a direction.
 */
#include "game/Helper/ExplodeHelper.h"

#include <algorithm>

#include "engine/Core/Random.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"

namespace Quorvane2::inline Helpers::ExplodeHelper {

namespace {

struct Caught {
    IDamageTaker* taker = nullptr;
    Vec3 hitPosition;
};

/// Each living taker with its first hit box. A hit can kill others too, so ask again whether one is alive.
std::vector<Caught> Catch(const Vec3& center, float radius, LayerMask layer) {
    std::vector<Caught> caught;
    for (const Collider* collider : Physics::OverlapSphere(center, radius, layer)) {
        auto* taker = collider->GetComponentInParent<IDamageTaker>();
        // A taker with three hit boxes in the sphere turns up three times, but only the first gets
        // in, so one blast hits it once.
        if (taker && taker->Alive() && std::ranges::find(caught, taker, &Caught::taker) == caught.end()) {
            caught.push_back({taker, collider->GetTransform().Position()});
        }
    }
    return caught;
}

HitType Blast(const Caught& caught, const Vec3& center, CombinedDamageData& damage) {
    // The push runs along the ground, whatever the difference in height. A taker right above or
    // below the centre has no such direction and gets a random one, as a zero vector cannot be
    // normalized.
    Vec3 away = Flat(caught.taker->Position() - center);
    if (IsZero(away)) away = Flat(EngineRandom().OnUnitSphere());
    damage.UpdateDamageForce(Normalized(away), caught.hitPosition, center);
    return caught.taker->TakeDamage(damage);
}

} // namespace

void Scan(const Vec3& center, float radius, CombinedDamageData damage, LayerMask layer, const HitCallback& onHit) {
    for (const Caught& caught : Catch(center, radius, layer)) {
        if (!caught.taker->Alive()) continue;
        const HitType hitType = Blast(caught, center, damage);
        // Blast works on this same damage by reference, so it now holds the direction for this
        // taker. The next turn overwrites it.
        if (onHit) onHit(damage.damageForce.hitDirection, caught.hitPosition, hitType);
    }
}

std::vector<IDamageTaker*> ScanShockWave(const Vec3& center, float radius, float innerRadius, CombinedDamageData damage,
                                         LayerMask layer, DamageTakerSet& alreadyHit) {
    std::vector<IDamageTaker*> hitNow;
    for (const Caught& caught : Catch(center, radius, layer)) {
        const bool inRing = Length(Flat(caught.taker->Position() - center)) >= innerRadius;
        // The insert comes last, so only takers that are really hit are remembered. With an inner
        // radius of 3, one at a distance of 2 is passed over and can still be hit by a later call
        // with the same set. This distance is taken along the ground, unlike that of the sphere.
        if (!caught.taker->Alive() || !inRing || !alreadyHit.insert(caught.taker).second) continue;
        hitNow.push_back(caught.taker);
        Blast(caught, center, damage);
    }
    return hitNow;
}

void ScanShockWaveReflect(const Vec3& center, float radius, float trueDamage, LayerMask layer, ActorType sourceType) {
    for (IDamageTaker* taker : FindTakers(center, radius, layer)) taker->ApplyTrueDamage(trueDamage, sourceType);
}

std::vector<IDamageTaker*> FindTakers(const Vec3& center, float radius, LayerMask layer) {
    std::vector<IDamageTaker*> takers;
    for (const Caught& caught : Catch(center, radius, layer)) takers.push_back(caught.taker);
    return takers;
}

} // namespace Quorvane2::inline Helpers::ExplodeHelper

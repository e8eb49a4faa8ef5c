/*
 * Searches a list of damage takers for targets by their distance from a point. Each search hands
 * ForEachTarget a small function that sees the eligible members from last to first and keeps what
 * it needs. Distances stay squared throughout, which gives the same order without square roots.
 */
#include "game/Collection/DamageTakerCollection.h"

#include "engine/Core/Random.h"

namespace Quorvane2::inline Collections {

namespace {

// Height is left out: a member 3 and 4 away along the ground axes gives 25, however high it
// stands.
float SqrGroundDistance(const IDamageTaker& member, const Vec3& pos) {
    return SqrLength(Flat(member.Position() - pos));
}

} // namespace

VELMORA_CLOSING(DamageTakerCollection);

IDamageTaker* DamageTakerCollection::GetNearest(const Vec3& pos, float range, const DamageTakerSet* exclude,
                                                float* minSqrRange) const {
    IDamageTaker* nearest = nullptr;
    float bound = range * range;
    const auto consider = [&](IDamageTaker& member) {
        // The bound shrinks with each find. With range 5 it starts at 25, a member at distance 3
        // lowers it to 9, and one at 4 then fails with 16. Accepting equality lets the member
        // visited later win a tie, which is the earlier one in the list.
        if (const float sqrDistance = SqrGroundDistance(member, pos); sqrDistance <= bound) {
            nearest = &member;
            bound = sqrDistance;
        }
    };
    ForEachTarget(consider, exclude);
    if (minSqrRange) *minSqrRange = bound;
    return nearest;
}

IDamageTaker* DamageTakerCollection::GetFarthest(const Vec3& pos, float range, const DamageTakerSet* exclude) const {
    IDamageTaker* farthest = nullptr;
    // Starting at 0 with a strict comparison rules out a member on the point itself, and the first
    // one visited keeps a tie.
    float best = 0;
    const auto consider = [&](IDamageTaker& member) {
        if (const float sqrDistance = SqrGroundDistance(member, pos);
            sqrDistance <= range * range && sqrDistance > best) {
            farthest = &member;
            best = sqrDistance;
        }
    };
    ForEachTarget(consider, exclude);
    return farthest;
}

IDamageTaker* DamageTakerCollection::GetRandom(const Vec3& pos, float range, const DamageTakerSet* exclude) const {
    std::vector<IDamageTaker*> candidates;
    const auto consider = [&](IDamageTaker& member) {
        // Strict, unlike the other searches: at range 5, a member exactly 5 away is left out.
        if (range <= 0 || SqrGroundDistance(member, pos) < range * range) candidates.push_back(&member);
    };
    ForEachTarget(consider, exclude);
    return candidates.empty() ? nullptr : candidates[EngineRandom().Range(0, static_cast<int>(candidates.size()))];
}

// Here a range of 0 is a real limit and finds only members on the point itself. The result runs
// from the list's last member to its first.
std::vector<IDamageTaker*> DamageTakerCollection::GetInRadius(const Vec3& pos, float range) const {
    std::vector<IDamageTaker*> found;
    ForEachTarget([&](IDamageTaker& member) {
        if (SqrGroundDistance(member, pos) <= range * range) found.push_back(&member);
    });
    return found;
}

} // namespace Quorvane2::inline Collections

#pragma once

#include <cstdint>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Engine {

class NavWalker;

/// Steps all walkers together, keeps them out of each other, and rations their searches. Private to this module.
class NavCrowd {
public:
    float predictionTime = 2;

    void Add(NavWalker& walker) { walkers.push_back(&walker); }
    void Remove(NavWalker& walker) { std::erase(walkers, &walker); }

    /// Whether a search may run in this frame. Those that only improve on a way leave some for the `urgent`.
    bool TakeSearch(bool urgent);

    void Step(float deltaTime);

private:
    /// What the others need to know of a walker, packed for the search for neighbours.
    struct Member {
        Vec3 position;
        Vec3 velocity;
        Vec3 progress;
        float radius = 0;
        int priority = 0;
        bool yields = false;
        Vec2Int cell;
        NavWalker* walker = nullptr;
    };

    /// A neighbour that a member has to make way for.
    struct Hindrance {
        Vec3 towards;
        float gap = 0;     ///< Negative when the two overlap.
        float retreat = 0; ///< How fast it moves away.
        float share = 1;   ///< Of the making way: a half when the neighbour does the other.
    };

    void Gather(float deltaTime);
    void SortIntoCells();
    std::uint32_t BucketOf(Vec2Int cell) const;

    template <class Visit>
    void ForEachNeighbour(const Member& member, Visit&& visit) const;

    /// How far `member` moves in this step, once it has made way.
    Vec3 AvoidingStep(const Member& member, float deltaTime);
    void FindHindrances(const Member& member, float range);
    Vec3 Swerved(const Vec3& velocity, float range) const;
    Vec3 Restrained(Vec3 step, float deltaTime) const;

    std::vector<NavWalker*> walkers;
    std::vector<Member> members;
    std::vector<Member> sorted;
    std::vector<std::uint32_t> bucketStarts;
    std::vector<const Member*> giants; ///< Too wide for the cells, so everyone looks at them.
    std::vector<Hindrance> hindrances;
    int searches = 0;
    size_t firstToPlan = 0;
};

} // namespace Engine

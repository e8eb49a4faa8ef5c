#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <deque>
#include <span>
#include <vector>

#include "engine/Physics/Collider.h"
#include "engine/Physics/CollisionShape.h"
#include "engine/Scene/Layer.h"

namespace Engine {

/// A collider for as long as it runs, as of the last query.
struct CollisionBody {
    Collider* collider = nullptr; ///< Null while the body is spare.
    LayerMask layer;
    std::uint64_t stint = 0; ///< Tells this run of the collider from its others.
    btDbvtNode* leaf = nullptr;
    bool stale = false;
    CollisionShape shape;
};

/// The running colliders in a tree of boxes, private to this module. Moves are noted as they happen and worked in
/// when the next query comes.
class CollisionWorld {
public:
    CollisionBody& Add(Collider& collider);
    void Remove(CollisionBody& body);
    void MarkStale(CollisionBody& body);
    void Refresh();

    /// Calls `visit` for each body of `mask` that may reach into `region`, in no particular order. It must not query.
    template <class Visit>
    void ForEachNear(const Bounds& region, LayerMask mask, Visit&& visit) {
        for (const btDbvtNode* leaf : LeavesNear(region)) {
            const auto& body = *static_cast<const CollisionBody*>(leaf->data);
            if ((body.layer & mask).bits) visit(body);
        }
    }

    /// Oldest first. Valid until the next call.
    const std::vector<Collider*>& Overlap(const Vec3& center, float radius, LayerMask mask);

private:
    /// Valid until the next call.
    std::span<const btDbvtNode* const> LeavesNear(const Bounds& region);
    void Place(CollisionBody& body);

    btDbvt tree;
    std::deque<CollisionBody> bodies;
    std::vector<CollisionBody*> spare;
    std::vector<CollisionBody*> stale;
    std::vector<const btDbvtNode*> branches;
    std::vector<const btDbvtNode*> leaves;
    std::vector<Collider*> overlapping;
    std::uint64_t lastStint = 0;
    int changesSinceBalancing = 0;
};

} // namespace Engine

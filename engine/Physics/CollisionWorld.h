#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <cstdint>
#include <deque>
#include <vector>

#include "engine/Physics/BulletMath.h"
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

    /// Calls `visit` for each body of `mask` that may reach into `region`, in no particular order.
    template <class Visit>
    void ForEachNear(const Bounds& region, LayerMask mask, Visit&& visit) {
        if (!stale.empty()) Refresh();
        if (tree.m_root)
            Walk(*tree.m_root, btDbvtVolume::FromCE(ToBullet(region.center), ToBullet(region.Extents())), mask, visit);
    }

    /// Oldest first. Valid until the next call.
    const std::vector<Collider*>& Overlap(const Vec3& center, float radius, LayerMask mask);

private:
    template <class Visit>
    static void Walk(const btDbvtNode& node, const btDbvtVolume& region, LayerMask mask, Visit& visit) {
        if (!Intersect(node.volume, region)) return;
        if (node.isinternal()) {
            Walk(*node.childs[0], region, mask, visit);
            Walk(*node.childs[1], region, mask, visit);
        } else if (const auto& body = *static_cast<const CollisionBody*>(node.data); (body.layer & mask).bits) {
            visit(body);
        }
    }

    void Place(CollisionBody& body);

    btDbvt tree;
    std::deque<CollisionBody> bodies;
    std::vector<CollisionBody*> spare;
    std::vector<CollisionBody*> stale;
    std::vector<Collider*> overlapping;
    std::uint64_t lastStint = 0;
    int changesSinceBalancing = 0;
};

} // namespace Engine

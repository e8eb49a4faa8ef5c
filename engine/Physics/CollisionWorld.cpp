/*
 * Keeps the running colliders in a tree of padded boxes and finds those near a region. Adding or
 * changing a collider only puts its body on the stale list; `LeavesNear` works that list off
 * before it walks the tree. The walk compares rough boxes, and `Overlap` then tests the exact
 * shapes. Buffers are reused between queries, so a result lasts only until the next.
 */
#include "engine/Physics/CollisionWorld.h"

#include <algorithm>
#include <utility>

#include "engine/Physics/BulletMath.h"

namespace Engine {
namespace {

bool VolumesMeet(const btDbvtVolume& a, const btDbvtVolume& b) {
    int apart = 0;
    for (int axis = 0; axis < 3; ++axis)
        apart |= int(a.Mins()[axis] > b.Maxs()[axis]) | int(b.Mins()[axis] > a.Maxs()[axis]);
    return apart == 0;
}

} // namespace

CollisionBody& CollisionWorld::Add(Collider& collider) {
    // A deque leaves its elements in place as it grows at the end, so bodies already handed out
    // stay valid.
    if (spare.empty()) spare.push_back(&bodies.emplace_back());
    CollisionBody& body = *spare.back();
    spare.pop_back();
    body.collider = &collider;
    body.stint = ++lastStint;
    MarkStale(body);
    return body;
}

// The body may still be on the stale list. It keeps its flag, so that a reuse before the next
// refresh does not list it twice, and `Refresh` skips it while it has no collider.
void CollisionWorld::Remove(CollisionBody& body) {
    if (body.leaf) tree.remove(body.leaf);
    body.leaf = nullptr;
    body.collider = nullptr;
    spare.push_back(&body);
}

void CollisionWorld::MarkStale(CollisionBody& body) {
    if (!std::exchange(body.stale, true)) stale.push_back(&body);
}

void CollisionWorld::Refresh() {
    for (CollisionBody* body : stale) {
        body->stale = false;
        if (body->collider) Place(*body);
    }
    stale.clear();

    // The tree grows lopsided as leaves come and go, so it is rebuilt once all of them have a few times.
    if (changesSinceBalancing >= 3 * tree.m_leaves && tree.m_leaves > 16) {
        tree.optimizeTopDown(4);
        changesSinceBalancing = 0;
    }
}

void CollisionWorld::Place(CollisionBody& body) {
    body.layer = LayerMask::Of(body.collider->GetSceneObject().Layer());
    body.shape = body.collider->WorldShape();
    const Bounds bounds = body.shape.WorldBounds();
    if (!std::isfinite(SqrLength(bounds.center) + SqrLength(bounds.size))) {
        // An empty layer matches no mask, which hides the body although an old leaf may remain in
        // the tree.
        body.layer = {};
        return;
    }

    // Leaves are roomy, so that most moves leave the tree as it is.
    constexpr float Slack = 0.5f;
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.Extents()));
    if (body.leaf && body.leaf->volume.Contain(volume)) return;
    // A box from 0 to 1 gets a leaf from -0.5 to 1.5: a move by 0.4 keeps it, one by 0.6 replaces
    // it.
    volume.Expand({Slack, Slack, Slack});
    if (body.leaf) tree.remove(body.leaf);
    body.leaf = tree.insert(volume, &body);
    ++changesSinceBalancing;
}

std::span<const btDbvtNode* const> CollisionWorld::LeavesNear(const Bounds& region) {
    if (!stale.empty()) Refresh();
    const btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(region.center), ToBullet(region.Extents()));
    // An infinite size may be used to ask for everything. NaN is turned away, since it fails each
    // comparison in `VolumesMeet` and would seem to meet all boxes.
    if (!tree.m_root || !std::isfinite(SqrLength(region.center)) || std::isnan(SqrLength(region.size))) return {};
    // Five leaves have four inner nodes above them. The extra slot is needed because `consider`
    // writes a node before it knows whether to keep it.
    branches.resize(std::max(branches.size(), size_t(tree.m_leaves) + 1));
    leaves.resize(branches.size());

    // Which way a walk turns cannot be predicted, so each node is written down and then kept or not, with no jump.
    size_t branchCount = 0;
    size_t leafCount = 0;
    const auto consider = [&](const btDbvtNode* node) {
        const size_t kept = VolumesMeet(node->volume, volume);
        const size_t isLeaf = node->isleaf();
        branches[branchCount] = leaves[leafCount] = node;
        branchCount += kept & ~isLeaf;
        leafCount += kept & isLeaf;
    };
    consider(tree.m_root);
    // `branches` serves as a queue that grows during the loop: `consider` writes behind `next`,
    // never over the branch being read.
    for (size_t next = 0; next < branchCount; ++next) {
        consider(branches[next]->childs[0]);
        consider(branches[next]->childs[1]);
    }
    return {leaves.data(), leafCount};
}

const std::vector<Collider*>& CollisionWorld::Overlap(const Vec3& center, float radius, LayerMask mask) {
    overlapping.clear();
    ForEachNear({center, Vec3(2 * radius)}, mask, [&](const CollisionBody& body) {
        if (body.shape.TouchesSphere(center, radius)) overlapping.push_back(body.collider);
    });
    // The order of the walk depends on how the tree was built, so sorting makes the result
    // repeatable.
    std::ranges::sort(overlapping, {}, &Collider::Serial);
    return overlapping;
}

} // namespace Engine

#include "engine/Physics/CollisionWorld.h"

#include <algorithm>

namespace Engine {

CollisionBody& CollisionWorld::Add(Collider& collider) {
    if (spare.empty()) spare.push_back(&bodies.emplace_back());
    CollisionBody& body = *spare.back();
    spare.pop_back();
    body.collider = &collider;
    body.stint = ++lastStint;
    MarkStale(body);
    return body;
}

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

    // The tree grows lopsided as leaves come and go, so it is rebuilt about as often as all of them have.
    if (changesSinceBalancing >= tree.m_leaves && tree.m_leaves > 16) {
        tree.optimizeTopDown(4);
        changesSinceBalancing = 0;
    }
}

void CollisionWorld::Place(CollisionBody& body) {
    body.layer = LayerMask::Of(body.collider->GetSceneObject().Layer());
    body.shape = body.collider->WorldShape();
    const Bounds bounds = body.shape.WorldBounds();
    if (!std::isfinite(SqrLength(bounds.center) + SqrLength(bounds.size))) {
        body.layer = {};
        return;
    }

    // Leaves are roomy, so that most moves leave the tree as it is.
    constexpr float Slack = 0.3f;
    btDbvtVolume volume = btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.Extents()));
    if (body.leaf && body.leaf->volume.Contain(volume)) return;
    volume.Expand({Slack, Slack, Slack});
    if (body.leaf) tree.remove(body.leaf);
    body.leaf = tree.insert(volume, &body);
    ++changesSinceBalancing;
}

const std::vector<Collider*>& CollisionWorld::Overlap(const Vec3& center, float radius, LayerMask mask) {
    overlapping.clear();
    ForEachNear({center, Vec3(2 * radius)}, mask, [&](const CollisionBody& body) {
        if (body.shape.TouchesSphere(center, radius)) overlapping.push_back(body.collider);
    });
    std::ranges::sort(overlapping, {}, &Collider::Serial);
    return overlapping;
}

} // namespace Engine

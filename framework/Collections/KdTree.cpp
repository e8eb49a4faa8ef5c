/*
 * Finds the item nearest to a point with a binary tree whose nodes lie in one vector and refer to
 * each other by index, node 0 being the root. Insert hangs a new node below the existing ones
 * without balancing. Links go stale when items move or nodes are erased, so UpdatePositions has to
 * link them again. Closest keeps its queue in a member, so two searches must not overlap.
 */
#include "framework/Collections/KdTree.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline Collections {

ENGINE_TYPE(KdTree, BaseSO) {
    FIELD(just2D);
    FIELD(clearOnPlay);
}

void KdTree::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    nodes.erase(nodes.begin() + index);
    // Erasing shifts the later nodes, which leaves the stored indices wrong.
    UpdatePositions();
}

void KdTree::UpdatePositions() {
    // The order matters: Link clears a node's children and then walks down from the root, so it
    // meets only nodes of lower index, which are already linked anew.
    for (int index = 0; index < Count(); ++index) Link(index);
}

void KdTree::UpdatePositions(float rate) {
    // The clock starts again with each scene, while this asset lives on.
    const float elapsed = Time::SinceSceneLoad() - lastUpdate;
    // A rate of 4 allows an update every 0.25 seconds.
    if (elapsed >= 0 && elapsed < 1 / rate) return;
    lastUpdate = Time::SinceSceneLoad();
    UpdatePositions();
}

void KdTree::OnAssetLoaded() {
    if (clearOnPlay) Clear();
}

void KdTree::Insert(Ref<IPosition> item) {
    nodes.push_back({std::move(item)});
    Link(Count() - 1);
}

void KdTree::RemoveWhere(const std::function<bool(IPosition&)>& match) {
    std::erase_if(nodes, [&](const KdNode& node) { return match(*node.component); });
    UpdatePositions();
}

IPosition* KdTree::Closest(const Vec3& position) {
    open.clear();
    if (nodes.empty()) return nullptr;

    const KdNode* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    open.push_back(0);
    for (std::size_t visit = 0; visit < open.size(); ++visit) {
        const KdNode& node = nodes[open[visit]];
        const Vec3 nodePosition = node.component->Position();
        if (const float distance = SqrDistance(position, nodePosition); distance < bestDistance) {
            best = &node;
            bestDistance = distance;
        }
        // With the node at 5 and the point at 2 the gap is 3: the left side is nearer, and the
        // right is searched only while the best squared distance is above 9. A gap of 0 goes
        // right, as in Link.
        const float gap = GetSplitValue(node.level, nodePosition) - GetSplitValue(node.level, position);
        const int nearChild = gap > 0 ? node.left : node.right;
        const int farChild = gap > 0 ? node.right : node.left;
        if (nearChild != NoNode) open.push_back(nearChild);
        if (farChild != NoNode && bestDistance > gap * gap) open.push_back(farChild);
    }
    // Reached if no distance compares as smaller, as with NaN.
    if (!best) return nullptr;

    // A running average, in which the newest search weighs one hundredth.
    averageSearchLength = (averageSearchLength * 99 + static_cast<float>(open.size())) / 100;
    averageSearchDeep = (averageSearchDeep * 99 + static_cast<float>(best->level)) / 100;
    return &*best->component;
}

void KdTree::Link(int index) {
    KdNode& node = nodes[index];
    node.level = 0;
    node.left = node.right = NoNode;
    if (index == 0) return;

    const Vec3 position = node.component->Position();
    // Ends once the node hangs in a free place, as parent then equals index. The level grows with
    // each step, so a child of the root gets 1.
    for (int parent = 0; parent != index; ++node.level) {
        KdNode& above = nodes[parent];
        const float split = GetSplitValue(above.level, above.component->Position());
        int& child = GetSplitValue(above.level, position) < split ? above.left : above.right;
        if (child == NoNode) child = index;
        parent = child;
    }
}

float KdTree::SqrDistance(const Vec3& a, const Vec3& b) const {
    return SqrLength(just2D ? Flat(a - b) : a - b);
}

float KdTree::GetSplitValue(int level, const Vec3& position) const {
    if (just2D) return level % 2 == 0 ? position.x : position.z;
    return position[level % 3];
}

} // namespace Velmora::inline Collections

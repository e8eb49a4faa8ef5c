/*
 * Queues the roots of changed layouts and rebuilds them together. `MarkDirty` climbs to the
 * topmost rectangle that the change can reach, and `RebuildDirty` lays out each queued root, one
 * axis at a time. The queue also remembers the rectangle being rebuilt, so that the layout's own
 * changes do not queue it again.
 */
#include "engine/Canvas/Layout/Layout.h"

#include <algorithm>

#include "engine/Canvas/Layout/LayoutGroup.h"
#include "engine/Core/Service.h"

namespace Engine::Layout {
namespace {

struct LayoutQueue {
    std::vector<Ref<RectTransform>> roots;
    const RectTransform* rebuilding = nullptr; ///< Changes below it are the layout's own.
};

bool HasGroup(const RectTransform* rect) {
    return rect && FindRunning<LayoutGroup>(rect->GetSceneObject());
}

// Parents go before children: a rectangle is fitted to its content, then its group places the
// children within that size, and only then do they lay out their own.
void LayOutAxis(RectTransform& rect, int axis) {
    const SceneObject& object = rect.GetSceneObject();
    if (!object.ActiveInHierarchy()) return;
    const SizeFitter* fitter = FindRunning<SizeFitter>(object);
    if (fitter && fitter->Fits(axis)) rect.DriveSize(axis, MeasureContent(rect, axis).preferred);
    if (LayoutGroup* group = FindRunning<LayoutGroup>(object)) Guarded(group, [&] { group->Arrange(axis); });
    for (Transform* child : rect.Children()) {
        if (auto* childRect = dynamic_cast<RectTransform*>(child)) LayOutAxis(*childRect, axis);
    }
}

} // namespace

void MarkDirty(RectTransform& rect) {
    RectTransform* root = &rect;
    while (HasGroup(root->ParentRect())) root = root->ParentRect();
    // With neither a group nor a fitter here, nothing would respond to the change.
    if (!HasGroup(root) && !FindRunning<SizeFitter>(root->GetSceneObject())) return;

    LayoutQueue& queue = Service<LayoutQueue>();
    if (queue.rebuilding && root->IsChildOf(*queue.rebuilding)) return;
    if (std::ranges::find(queue.roots, Ref<RectTransform>(root)) == queue.roots.end()) queue.roots.emplace_back(root);
}

void RebuildNow(RectTransform& rect) {
    LayoutQueue& queue = Service<LayoutQueue>();
    const RectTransform* outer = std::exchange(queue.rebuilding, &rect);
    Guarded(&rect, [&] {
        // The whole tree gets its widths before any heights, which may depend on them, as a grid's
        // rows do.
        LayOutAxis(rect, 0);
        LayOutAxis(rect, 1);
    });
    queue.rebuilding = outer;
}

void RebuildDirty() {
    // The list is taken out first, so roots marked during the loop wait for the next call instead
    // of changing what is being walked.
    for (const Ref<RectTransform>& root : std::exchange(Service<LayoutQueue>().roots, {})) {
        if (root) RebuildNow(*root);
    }
}

LayoutSize MeasureContent(const RectTransform& rect, int axis) {
    LayoutSize most{0, 0, 0};
    ForEachRunning(rect.GetSceneObject(), [&](Widget& widget) {
        const LayoutSize size = widget.Measure(axis);
        most.min = std::max(most.min, size.min);
        // Preferred never falls below the largest minimum so far, so minimum 50 with preferred 30
        // gives 50.
        most.preferred = std::max({most.preferred, most.min, size.preferred});
        most.flexible = std::max(most.flexible, size.flexible);
    });
    return most;
}

} // namespace Engine::Layout

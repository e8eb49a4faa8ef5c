/*
 * Tracks which distance band each sphere lies in and signals the changes. Each group registers
 * itself with a shared service on construction, and that service updates the groups in the effects
 * phase. The spheres and bands vectors run in parallel and are resized together.
 */
#include "engine/Physics/CullingGroup.h"

#include <algorithm>

#include "engine/Core/Frame.h"
#include "engine/Core/Service.h"
#include "engine/Scene/Transform.h"

namespace Engine {

/// Updates every group that is still held.
class CullingGroups {
public:
    CullingGroups() {
        Frame::On(Phase::Effects).Add(nullptr, [this] { Update(); });
    }

    void Add(CullingGroup& group) { groups.emplace_back(group); }

private:
    void Update() {
        // The references are weak, so groups that have died are dropped here and never need to
        // sign off.
        std::erase(groups, nullptr);
        // By index, since a listener may make another group.
        for (size_t index = 0; index < groups.size(); ++index) groups[index]->Update();
    }

    std::vector<Weak<CullingGroup>> groups;
};

CullingGroup::CullingGroup() {
    Service<CullingGroups>().Add(*this);
}

void CullingGroup::SetBoundingSpheres(std::vector<BoundingSphere> newSpheres) {
    spheres = std::move(newSpheres);
    // No computed band is negative, so -1 makes the next update report each sphere.
    bands.assign(spheres.size(), -1);
}

void CullingGroup::SetDistanceReferencePoint(Transform* point) {
    reference = point;
}

void CullingGroup::Dispose() {
    // Update reads the size on each pass, so emptying the spheres also stops a loop that is
    // calling a listener right now.
    SetBoundingSpheres({});
    onStateChanged.Clear();
}

void CullingGroup::Update() {
    if (!reference) return;
    const Vec3 point = reference->Position();
    for (size_t index = 0; index < spheres.size(); ++index) {
        const float distance = Distance(point, spheres[index].position) - spheres[index].radius;
        // Finds the first edge not below the distance. With edges 10 and 20, distances 5 and 10
        // give band 0, 15 gives 1 and 25 gives 2. Inside a sphere the distance is negative, which
        // gives band 0.
        const int band = int(std::ranges::lower_bound(distances, distance) - distances.begin());
        // The new band is stored before the listeners run, while the event carries the old one.
        if (band != bands[index]) onStateChanged.InvokeGuarded({int(index), std::exchange(bands[index], band), band});
    }
}

} // namespace Engine

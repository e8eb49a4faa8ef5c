/*
 * Registers a component with the navigation world while it is enabled and watches its transform. A
 * move only marks it as changed; Submit later replaces its geometry if the pose differs enough.
 */
#include "engine/Navigation/NavMeshSource.h"

#include "engine/Core/Service.h"
#include "engine/Navigation/NavWorld.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(NavMeshSource, Component) {}

void NavMeshSource::OnEnable() {
    Service<NavWorld>().Add(*this);
    GetTransform().Watch(*this);
}

void NavMeshSource::OnDisable() {
    GetTransform().Unwatch(*this);
    Service<NavWorld>().Remove(*this);
}

void NavMeshSource::OnMoved() {
    Service<NavWorld>().MarkChanged(*this);
}

void NavMeshSource::Submit() {
    constexpr float Tolerance = 0.05f;
    const Mat4& pose = GetTransform().LocalToWorld();
    bool same = sourceId != 0;
    // Compares the three axes and the origin with the pose last submitted, not the last one seen,
    // so slow drift adds up: in moves of 2 cm, the third resubmits.
    for (int column = 0; column < 4; ++column)
        same = same && Distance(Vec3(pose[column]), Vec3(submittedPose[column])) < Tolerance;
    if (same) return;

    NavTiles& tiles = Service<NavWorld>().UnrefreshedTiles();
    // The old geometry goes first, or both poses would shape the mesh. The id 0 names no source,
    // so a first submission removes nothing.
    tiles.Remove(sourceId);
    sourceId = tiles.Add(BuildGeometry());
    submittedPose = pose;
}

} // namespace Engine

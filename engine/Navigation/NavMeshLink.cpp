/*
 * Supplies one connection between two points given in the object's space, and checks that its area
 * and length are ones the mesh can hold.
 */
#include "engine/Navigation/NavMeshLink.h"

#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavTileBuilder.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(NavMeshLink, NavMeshSource) {
    FIELD(startPoint);
    FIELD(endPoint);
    FIELD(bidirectional);
    FIELD(area);
}

void NavMeshLink::Validate(Validation& check) const {
    // An area becomes one bit of Detour's 16-bit polygon flags, which sets the upper limit.
    check.Require(area >= 0 && area < NavMesh::AreaCount, "area", "must be from 0 to 15");
    // A link can only join neighbouring tiles.
    check.Require(Length(Flat(endPoint - startPoint)) <= NavMeasures::Tile, "endPoint",
                  "must be within 12 m of the start");
}

NavGeometry NavMeshLink::BuildGeometry() const {
    // The clamp keeps that bit in range even for values that Validate reports.
    return {.connections = {{GetTransform().TransformPoint(startPoint), GetTransform().TransformPoint(endPoint),
                             bidirectional, Clamp(area, 0, NavMesh::AreaCount - 1)}}};
}

} // namespace Engine

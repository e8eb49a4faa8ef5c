/*
 * Adds a rectangle, carried along by its object's position, rotation and scale, to the mesh as two
 * triangles.
 */
#include "engine/Navigation/NavMeshFloor.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(NavMeshFloor, NavMeshSource) {
    FIELD(size);
}

NavGeometry NavMeshFloor::BuildGeometry() const {
    const auto corner = [&](float x, float z) {
        return GetTransform().TransformPoint({x * size.x / 2, 0, z * size.y / 2});
    };
    // Both triangles are wound to face up; reversed, they would not count as walkable.
    return {.floor = {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(-1, -1), corner(1, 1), corner(1, -1)}};
}

} // namespace Engine

#pragma once

#include "engine/Navigation/NavMeshSource.h"

namespace Engine {

/// A walkable rectangle centred on its object, beside or above a terrain: a bridge, a platform, an upper storey.
class NavMeshFloor : public NavMeshSource {
protected:
    NavGeometry BuildGeometry() const override;

private:
    DESCRIBED(NavMeshFloor);

    Vec2 size{10}; ///< Along x and z.
};

} // namespace Engine

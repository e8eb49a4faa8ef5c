#pragma once

#include "engine/Navigation/NavMeshSource.h"

namespace Engine {

/// Lets paths cross from one point of the navigation mesh to another, at most 12 m away: a jump, a gap, a ladder.
class NavMeshLink : public NavMeshSource {
public:
    int Area() const { return area; }

    void Validate(Validation& check) const override;

protected:
    NavGeometry BuildGeometry() const override;

private:
    DESCRIBED(NavMeshLink);

    Vec3 startPoint{0, 0, -2}; ///< In the object's space, within a metre of the mesh.
    Vec3 endPoint{0, 0, 2};
    bool bidirectional = true;
    int area = 0;
};

} // namespace Engine

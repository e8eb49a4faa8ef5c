#pragma once

#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Core/Signal.h"
#include "engine/Math/Vectors.h"

namespace Engine {

class Transform;

struct BoundingSphere {
    Vec3 position;
    float radius = 0;
};

/// One sphere has moved to another distance band. Band 0 is the nearest; the last lies beyond every distance.
struct CullingGroupEvent {
    int index = 0;
    int previousBand = -1; ///< -1 in a sphere's first report.
    int currentBand = 0;
};

/// Sorts spheres into bands by the distance from a reference point to their surface, and reports changes once a frame.
/// Made with `New<CullingGroup>()`; it is silent while it has no reference point.
class CullingGroup : public Object {
public:
    CullingGroup();

    Signal<const CullingGroupEvent&> onStateChanged;

    /// Every sphere is then reported afresh.
    void SetBoundingSpheres(std::vector<BoundingSphere> newSpheres);

    /// The outer edge of each band, rising.
    void SetBoundingDistances(std::vector<float> newDistances) { distances = std::move(newDistances); }
    void SetDistanceReferencePoint(Transform* point);

    /// Ends the reports at once.
    void Dispose();

private:
    friend class CullingGroups;

    void Update();

    std::vector<BoundingSphere> spheres;
    std::vector<int> bands;
    std::vector<float> distances;
    Ref<Transform> reference;
};

} // namespace Engine

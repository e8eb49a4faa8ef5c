#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

/// A group of props that the room shows only while the hero is near.
class PropSpawnWave : public BaseMono {
public:
    void Init();
    void CheckVisible(bool visible);

    /// It has been shown at least once.
    bool IsSpawned() const { return _isSpawned; }
    float SphereRadius() const { return sphereRadius; }

private:
    DESCRIBED(PropSpawnWave);

    float sphereRadius = 15;
    Ref<SceneObject> env;
    bool _isSpawned = false;
};

} // namespace Quorvane2::inline GamePlay

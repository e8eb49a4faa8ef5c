#pragma once

#include "engine/Navigation/NavMeshSource.h"

namespace Engine {

class LevelAsset;

/// Puts a level in the scene, centred on its object: its colliders on the layers "Ground" and "Wall", its part of the
/// navigation mesh, its legend's objects, and its scenery, of which each chunk is only built when first seen.
/// When it is created it also moves every `AtMark` below it into place.
class Terrain : public NavMeshSource {
public:
    LevelAsset* GetLevel() const;

    /// Its part of the navigation mesh where it stands, worked out from the level: for one that is in no scene.
    NavGeometry PlannedGeometry() const;

protected:
    void OnCreate() override;
    NavGeometry BuildGeometry() const override;

private:
    DESCRIBED(Terrain);

    void AddCollider(const char* layer, std::vector<Vec3> triangles);
    void AddScenery();
    void AddObjects();
    NavGeometry Placed(NavGeometry geometry) const;

    Ref<LevelAsset> level;
    NavGeometry navigation; ///< In the level's space.
};

} // namespace Engine

/*
 * Turns a level into colliders, scenery and objects beneath one terrain, and supplies its geometry
 * for navigation. OnCreate builds the solids once, gives their triangles to the colliders and
 * keeps the navigation part in the level's space. BuildGeometry hands out that kept part, while
 * PlannedGeometry builds afresh and so does not need OnCreate to have run. Both pass through
 * Placed, which applies the terrain's transform.
 */
#include "engine/Level/Terrain.h"

#include <algorithm>

#include "engine/Level/AtMark.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/LevelSolids.h"
#include "engine/Level/TerrainChunk.h"
#include "engine/Physics/Collider.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Layer.h"

namespace Engine {

ENGINE_TYPE(Terrain, NavMeshSource) {
    FIELD(level).Required();
    type.Shorthand("level");
}

LevelAsset* Terrain::GetLevel() const {
    return level.Get();
}

void Terrain::OnCreate() {
    for (AtMark* placed : GetComponentsInChildren<AtMark>(Inactive::Include)) {
        // Marks under a nested Terrain are left to that one.
        if (placed->GetComponentInParent<Terrain>() == this) placed->Place(*this);
    }
    LevelSolids solids = BuildLevelSolids(level->Grid());
    navigation = std::move(solids.navigation);
    AddCollider("Ground", std::move(solids.ground));
    AddCollider("Wall", std::move(solids.walls));
    AddScenery();
    AddObjects();
}

void Terrain::AddCollider(const char* layer, std::vector<Vec3> triangles) {
    SceneObject& object = SceneObject::Create(layer, &GetTransform());
    // A negative result from LayerByName falls back to layer 0.
    object.SetLayer(std::max(LayerByName(layer), 0));
    object.AddComponent<MeshCollider>([&](MeshCollider& collider) { collider.SetTriangles(std::move(triangles)); });
}

void Terrain::AddScenery() {
    SceneObject& scenery = SceneObject::Create("Scenery", &GetTransform());
    scenery.SetLayer(GetSceneObject().Layer());
    // The reach is the theme's margin, not the two cells that BuildLevelSolids uses, so scenery
    // can be drawn where there are no colliders.
    for (const Vec2Int& chunk : level->Grid().ChunksNearFloors(level->theme->margin))
        scenery.AddComponent<TerrainChunk>([&](TerrainChunk& renderer) { renderer.Show(*level, chunk); });
}

void Terrain::AddObjects() {
    const LevelGrid& grid = level->Grid();
    Transform& transform = GetTransform();
    ForEachCell({0, 0}, grid.Size(), [&](Vec2Int cell) {
        const SceneObject* original = grid.EntryOf(cell).object.Get();
        if (!original) return;
        // The template's own pose is an offset from the cell: a local position of (0, 1, 0) puts
        // the object 1 above the standing point.
        const Transform& pose = original->GetTransform();
        Instantiate(*original, transform.TransformPoint(grid.StandingPoint(cell) + pose.LocalPosition()),
                    transform.Rotation() * pose.LocalRotation(), &transform);
    });
}

NavGeometry Terrain::BuildGeometry() const {
    return Placed(navigation);
}

NavGeometry Terrain::PlannedGeometry() const {
    return level ? Placed(BuildLevelSolids(level->Grid()).navigation) : NavGeometry();
}

// Works on a copy, so the kept navigation is not transformed again by each call.
NavGeometry Terrain::Placed(NavGeometry geometry) const {
    const Transform& transform = GetTransform();
    for (Vec3& corner : geometry.floor) corner = transform.TransformPoint(corner);
    for (NavBlocker& blocker : geometry.blockers) {
        for (Vec3& corner : blocker.outline) corner = transform.TransformPoint(corner);
        // Only a height is stored, so a point on the up axis carries it through the transform.
        // This relies on an upright terrain: raised by 3 at scale 1, a bottom of 1 becomes 4.
        blocker.bottom = transform.TransformPoint(Axis::Up * blocker.bottom).y;
        blocker.top = transform.TransformPoint(Axis::Up * blocker.top).y;
    }
    return geometry;
}

} // namespace Engine

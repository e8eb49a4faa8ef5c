#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/Scene/Layer.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/GamePlay/Zones/ZoneConfig.h"

namespace Engine {
class CullingGroup;
struct CullingGroupEvent;
class SceneAsset;
} // namespace Engine
namespace Velmora {
inline namespace Events {
class ShowPopupEvent;
}
inline namespace Variables {
class CameraVariable;
}
} // namespace Velmora

namespace Quorvane2::inline GamePlay {

class BaseInteractable;
class BountyManager;
class ChestConfig;
class ChestManager;
class PropSpawnWave;
class RunData;

/// The level's rectangle, which the minimap shows.
struct MapBound {
    Ref<Transform> mapPivotPoint; ///< The corner with the least x and z.
    Vec2 bound;                   ///< Metres along x and z.
};

/// Marks the object that holds the rectangle's corner.
class MapBoundarySetup : public BaseMono {};

/// Where the bounty's target will appear.
struct BountySpawnData {
    Ref<ZoneConfig> spawnZone;
    Vec3 spawnPosition;
};

/// A mission's level. It spawns zones and keeps count of their enemies, places chests, loads sub-maps and plants the
/// bounty's target.
class Room : public BaseRoom {
public:
    bool IsClear() const override { return isClear; }
    void SetIsClear(bool value) override { isClear = value; }
    void Setup() override;
    void DoDisable() override;
    void SetConfig(TeamConfig& teamConfig);

    // ---- Enemies

    /// Makes every zone ready to spawn again, settles which threat's zones are played, and spawns zone 0.
    void SpawnAllEnemies();
    void SpawnByZoneIndex(int zoneIndex);

    /// Each ends when the enemy has arrived.
    Routine IESpawnEnemy(Ref<AIConfig> config, Vec3 position, int zoneIndex, Ref<EnemyContainer> container = {});
    Routine IESpawnEnemy(Ref<AIConfig> config, int zoneIndex);

    /// A marker's position in place of `position`, for a kind that asks for one.
    Vec3 ValidateSpawnPositions(const AIConfig& config, const Vec3& position);

    /// An enemy stays among them until it is despawned. Null for a zone in which nothing has spawned yet.
    const std::vector<Ref<AIEnemy>>* GetEnemiesOfZone(int zoneIndex) const;
    std::vector<int> GetEnemyZones() const;
    const std::vector<Ref<ZoneConfig>>& ZoneConfigs() const { return zoneConfigs; }

    // ---- The bounty

    /// Rolls whether the target appears, and picks its place in a zone between the first and the last.
    void DetermineBountySpawn();
    void SpawnBountyEnemy(int zoneIndex);

    // ---- Loot and places

    void SpawnAllChests();
    void MaunalSpawnChest(ChestConfig& chestConfig);
    void RandomDrop(const DropConfig& dropConfig);

    /// Loads a scene on top of the level. The callback gets null when that fails.
    void LoadSubMap(const AssetRef<SceneAsset>& subMapRef, Delegate<Scene*> completeCallback);
    void UnloadCurrentSubMap();

    /// Throws when the level has no marker for the hero.
    Transform& PlayerSpawnPosition() const;
    const MapBound& GetMapBound() const { return mapBound; }

    void Validate(Validation& check) const override;

protected:
    Routine IELoop() override;

private:
    DESCRIBED(Room);

    void GroupZones();
    void SetupCulling();
    void FitMapBound();
    void OnCullingChanged(const CullingGroupEvent& change);
    void OnEnemySpawned(AIEnemy& enemy, int zoneIndex);
    void OnEnemyDespawn(IActor& actor);
    void OnBountyEnemyReady(AIEnemy& enemy);
    void OnBountyEnemyDespawn(IActor& actor);

    std::vector<Ref<ZoneConfig>> zoneConfigs; ///< Those of tasks, waves and tutorials too, or they spawn only once.
    std::vector<Ref<PropSpawnWave>> spawnWave;
    std::vector<Ref<ChestConfig>> chestConfigs;
    std::vector<Ref<BaseInteractable>> zoneInteractable; ///< Those outside the room's object, which it initialises.
    MapBound mapBound; ///< Left out, it is the grid of the terrain that the room is on.
    bool autoSpawnEnemmies = true;
    LayerMask mask;
    Ref<CameraVariable> mainCameraVariable;
    Ref<PlayerVariable> playerVariable;
    Ref<RunData> runData;
    Ref<MissionManager> missionManager;
    Ref<BountyManager> bountyManager;
    Ref<MissionConfigManager> missionConfigManager;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<ChestManager> chestManager;

    std::map<int, std::vector<Ref<AIEnemy>>> _zoneEnemies;
    std::vector<std::vector<Ref<ZoneConfig>>> mappedZoneConfigs; ///< By zone index, in order of first appearance.
    bool isClear = false;
    Ref<TeamConfig> _enemyTeamConfig;
    Ref<CullingGroup> _cullingGroup;
    int highestThreat = 0; ///< Of any zone, up to the run's. Only natural zones of exactly this threat spawn.
    int currentThreat = 0;
    Ref<Scene> subMapLoadHandle;
    std::optional<BountySpawnData> bountySpawnData;
};

} // namespace Quorvane2::inline GamePlay

/*
 * Chooses a zone by threat and spawns its enemies at random walkable points. SpawnEnemies decides
 * whether the zone may spawn at all, then hands the work to IESpawn, a routine that the room runs
 * and that can last many frames. A caller who wants to follow the arrivals passes a container,
 * whose count of enemies still due is raised at the start and lowered as they come or fail to.
 */
#include "game/GamePlay/Zones/ZoneConfig.h"

#include <algorithm>

#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/Tutorial/Tutorial.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float SpawnSnapDistance = 10;
}

ENGINE_ENUM(EnemyZoneType, Natural, Tutorial, Quest);
VELMORA_CLOSING(EnemyCollection);
ENGINE_TYPE(EnemyZoneMono, BaseMono) {}

ENGINE_TYPE(ZoneConfigEnemyData) {
    FIELD(enemyConfig).Required();
    FIELD(baseCount).AtLeast(0);
}

ENGINE_TYPE(ZoneConfig, BaseSO) {
    FIELD(enemyCollection);
    FIELD(enemyDatas);
    FIELD(shapeType);
    FIELD(zoneType);
    FIELD(forcePreSpawn);
    FIELD(threatLevel);
    FIELD(zoneIndex);
    FIELD(usePeriodicSpawn);
    FIELD(blockTutList);
    FIELD(spawnInterval).AtLeast(0);
    FIELD(squareShape);
    FIELD(circleShape);
}

void EnemyContainer::Add(AIEnemy& enemy) {
    enemies.emplace_back(&enemy);
    // The guard keeps the count from going below 0 when an enemy is added that was not announced.
    if (onTheirWay > 0) --onTheirWay;
}

ZoneConfig* ZoneConfig::ForThreat(const std::vector<Ref<ZoneConfig>>& zones, int threat) {
    ZoneConfig* best = nullptr;
    for (const Ref<ZoneConfig>& zone : zones) {
        // For zones of threat 0, 2 and 5 and a threat of 4, this settles on 2. The strict
        // comparison between zones keeps the earlier of two equals.
        if (zone->threatLevel <= threat && (!best || zone->threatLevel > best->threatLevel)) best = zone.Get();
    }
    return best;
}

const Shape& ZoneConfig::SelectedShape() const {
    if (shapeType == ZoneShape::Circle) return circleShape;
    return squareShape;
}

std::optional<Vec3> ZoneConfig::FindSpawnPoint() const {
    return NavMesh::SamplePosition(SelectedShape().GetRandomPoint(), SpawnSnapDistance, NavMesh::Walkable);
}

int ZoneConfig::EnemyCount() const {
    int count = 0;
    for (const ZoneConfigEnemyData& entry : enemyDatas) count += entry.baseCount;
    return count;
}

void ZoneConfig::SpawnEnemies(Room& room, int threat, LayerMask /*mask*/, Ref<EnemyContainer> container) {
    const auto isRunning = [](const Ref<Tutorial>& tutorial) { return tutorial && tutorial->IsCurrent(); };
    // A refusal leaves `_spawned` unset, so a zone held back by a tutorial or by its threat can
    // still spawn on a later call.
    if (_spawned || threat < threatLevel || std::ranges::any_of(blockTutList, isRunning)) return;
    // Set before the routine starts, so that a second call while enemies are still coming does
    // nothing.
    _spawned = true;
    // Announces the full number up front, so that the container does not look finished between two
    // arrivals.
    if (container) container->onTheirWay += EnemyCount();
    room.StartRoutine(IESpawn(&room, std::move(container)));
}

Routine ZoneConfig::IESpawn(Ref<Room> room, Ref<EnemyContainer> container) const {
    bool first = true;
    for (const ZoneConfigEnemyData& entry : enemyDatas) {
        for (int count = 0; count < entry.baseCount; ++count) {
            // The first enemy comes without a wait: std::exchange returns true once and false from
            // then on. Three enemies at an interval of 2 wait twice, across entries as well as
            // within one.
            if (usePeriodicSpawn && !std::exchange(first, false)) co_await WaitSeconds(spawnInterval);
            if (const std::optional<Vec3> point = FindSpawnPoint()) {
                co_await room->IESpawnEnemy(entry.enemyConfig, *point, zoneIndex, container);
            } else if (container) {
                // This enemy will not arrive, so it is taken off the number that SpawnEnemies
                // announced in full.
                --container->onTheirWay;
            }
        }
    }
}

void ZoneConfig::Validate(Validation& check) const {
    const auto isEmpty = [](const ZoneConfigEnemyData& entry) { return entry.baseCount <= 0; };
    check.Require(!enemyDatas.empty() && std::ranges::none_of(enemyDatas, isEmpty), "enemyDatas",
                  "must list enemies, each with a baseCount above 0");
    for (const ZoneConfigEnemyData& entry : enemyDatas)
        AIConfig::CountAsSpawned(entry.enemyConfig.Get(), check, "enemyDatas");
}

} // namespace Quorvane2::inline GamePlay

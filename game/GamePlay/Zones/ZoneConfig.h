#pragma once

#include <optional>
#include <vector>

#include "engine/Scene/Layer.h"
#include "framework/Collections/BaseCollection.h"
#include "framework/Core/BaseMono.h"
#include "game/GamePlay/Zones/ZoneShapes.h"

namespace Quorvane2 {
inline namespace Actors {
class AIConfig;
class AIEnemy;
} // namespace Actors
inline namespace Tutorials {
class Tutorial;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class Room;

/// The room spawns the natural zones; the others wait for their tutorial, task or wave.
enum class EnemyZoneType { Natural, Tutorial, Quest };

struct ZoneConfigEnemyData {
    Ref<AIConfig> enemyConfig;
    int baseCount = 1;
};

/// A list that a spawn fills as its enemies arrive, which may take some frames.
struct EnemyContainer : Object {
    std::vector<Ref<AIEnemy>> enemies;
    int onTheirWay = 0;

    void Add(AIEnemy& enemy);
};

class EnemyCollection : public BaseCollection<Ref<AIConfig>> {};
class EnemyZoneMono : public BaseMono {};

/// Which enemies appear in an area of a level, and from which threat on.
class ZoneConfig : public BaseSO {
public:
    /// For a caller that has chosen the zone by its threat already.
    static constexpr int AnyThreat = 9998;

    /// The first of the highest threat that is not above `threat`; null when all are.
    static ZoneConfig* ForThreat(const std::vector<Ref<ZoneConfig>>& zones, int threat);

    /// Lets it spawn once more.
    void Initialize() override { _spawned = false; }

    /// Does nothing when it has spawned, `threat` is too low, or a tutorial holds it back.
    void SpawnEnemies(Room& room, int threat, LayerMask mask = {}, Ref<EnemyContainer> container = {});

    /// A random point of its area, moved onto the navigation mesh; none when that is out of reach.
    std::optional<Vec3> FindSpawnPoint() const;

    const Shape& SelectedShape() const;
    void SetShapeType(ZoneShape value) { shapeType = value; }
    /// The field of the shape in use, which holds its place.
    std::string_view SelectedShapeField() const {
        return shapeType == ZoneShape::Circle ? "circleShape" : "squareShape";
    }
    EnemyZoneType ZoneType() const { return zoneType; }
    bool ForcePreSpawn() const { return forcePreSpawn; }
    int ZoneIndex() const { return zoneIndex; }
    int ThreatLevel() const { return threatLevel; }
    const std::vector<ZoneConfigEnemyData>& EnemyDatas() const { return enemyDatas; }
    int EnemyCount() const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(ZoneConfig);

    Routine IESpawn(Ref<Room> room, Ref<EnemyContainer> container) const;

    Ref<EnemyCollection> enemyCollection;
    std::vector<ZoneConfigEnemyData> enemyDatas;
    ZoneShape shapeType = ZoneShape::Square;
    EnemyZoneType zoneType = EnemyZoneType::Natural;
    bool forcePreSpawn = false; ///< It spawns with zone 0, whatever its index.
    int threatLevel = 0;
    int zoneIndex = 0;
    bool usePeriodicSpawn = false; ///< Its enemies come `spawnInterval` seconds apart.
    std::vector<Ref<Tutorial>> blockTutList;
    float spawnInterval = 0;
    Square squareShape;
    Circle circleShape;

    bool _spawned = false;
};

} // namespace Quorvane2::inline GamePlay

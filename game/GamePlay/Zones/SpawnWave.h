#pragma once

#include <vector>

#include "game/Events/ActorEvent.h"
#include "game/GamePlay/Zones/ZoneConfig.h"

namespace Quorvane2::inline Actors {
class IActor;
}

namespace Quorvane2::inline GamePlay {

/// One wave of an arena. It counts every enemy that spawns while it is on, its own or not, and is cleared once as many
/// of them have been despawned as its zone holds.
class SpawnWave : public Object, public IEventListener<ActorData> {
public:
    void Init() {}
    void SetRoom(Room* room);
    void SetThreatLevel(int threat) { _threatLevel = threat; }
    void SetEnemyEvent(Ref<ActorEvent> event) { _enemySpawnEvent = std::move(event); }

    /// With no zone for the threat it is cleared at once; with no zones at all, never.
    void Spawn(LayerMask mask);
    void OnEventRaised(const ActorData& data) override;
    void OnEnemyDespawn(IActor& actor);
    void ForceDespawnAll();

    /// Forgets its enemies and counts, and lets its zones spawn again, so that the wave can be fought anew.
    void Reset();

    /// Subscribes to its enemies' despawning, 0.75 real seconds from now.
    void DelayRegisterEvent();
    void StopListening();

    const std::vector<Ref<ZoneConfig>>& ZoneConfigList() const { return zoneConfigList; }

    Signal<> OnWaveCleared;

private:
    DESCRIBED(SpawnWave);

    void Clear();

    std::vector<Ref<ZoneConfig>> zoneConfigList; ///< One of them is chosen by the run's threat.

    std::vector<Ref<AIEnemy>> spawnedEnemies;
    Ref<Room> _room;
    int _threatLevel = 0;
    Ref<ActorEvent> _enemySpawnEvent;
    int _spawnEnemiesCount = 0;
    int _killedEnemiesCount = 0;
    Ref<ZoneConfig> zoneConfig;
};

} // namespace Quorvane2::inline GamePlay

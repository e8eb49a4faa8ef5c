/*
 * Runs one wave from spawning to clearing. Spawn picks the zone for the threat and starts its
 * enemies; the spawn event then reports each arrival, and each enemy's own despawn signal counts
 * it out. The room, threat and event must be set before Spawn.
 */
#include "game/GamePlay/Zones/SpawnWave.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/GamePlay/Rooms/Room.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float LateRegistrationSeconds = 0.75f;
}

ENGINE_TYPE(SpawnWave, Object) {
    FIELD(zoneConfigList);
}

void SpawnWave::SetRoom(Room* room) {
    _room = room;
}

void SpawnWave::Spawn(LayerMask mask) {
    if (zoneConfigList.empty()) return;
    zoneConfig = ZoneConfig::ForThreat(zoneConfigList, _threatLevel);
    if (!zoneConfig) return Clear();
    // Listens before the zone starts, so that enemies which appear during the call are noticed
    // too.
    _enemySpawnEvent->AddListener(this);
    zoneConfig->SpawnEnemies(*_room, ZoneConfig::AnyThreat, mask);
    _spawnEnemiesCount += zoneConfig->EnemyCount();
}

void SpawnWave::OnEventRaised(const ActorData& data) {
    const Ref<AIEnemy> enemy = data.actor.As<AIEnemy>();
    if (!enemy || data.state != PellarinCurrentState::Spawn) return;
    spawnedEnemies.push_back(enemy);
    enemy->OnDespawnEvent().Add(this, &SpawnWave::OnEnemyDespawn);
}

void SpawnWave::OnEnemyDespawn(IActor& actor) {
    AIEnemy* enemy = dynamic_cast<AIEnemy*>(&actor);
    if (!enemy) return;
    enemy->OnDespawnEvent().Remove(this, &SpawnWave::OnEnemyDespawn);
    std::erase(spawnedEnemies, enemy);
    // A zone of 2 and 3 enemies makes a total of 5, so the fifth despawn clears the wave.
    if (++_killedEnemiesCount == _spawnEnemiesCount) Clear();
}

void SpawnWave::Clear() {
    OnWaveCleared.Invoke();
    StopListening();
}

void SpawnWave::StopListening() {
    if (_enemySpawnEvent) _enemySpawnEvent->RemoveListener(this);
}

void SpawnWave::ForceDespawnAll() {
    // Walks a copy, because OnEnemyDespawn erases from the list and would upset the loop if it ran
    // within Despawn.
    for (const Ref<AIEnemy>& enemy : std::vector(spawnedEnemies)) {
        if (enemy) enemy->Despawn(enemy->Position());
    }
}

void SpawnWave::Reset() {
    StopListening();
    for (const Ref<AIEnemy>& enemy : spawnedEnemies) {
        // Must come before the list is cleared, or a late despawn of an old enemy would count
        // towards the next attempt.
        if (enemy) enemy->OnDespawnEvent().Remove(this, &SpawnWave::OnEnemyDespawn);
    }
    spawnedEnemies.clear();
    _spawnEnemiesCount = 0;
    _killedEnemiesCount = 0;
    for (const Ref<ZoneConfig>& zone : zoneConfigList) zone->Initialize();
}

void SpawnWave::DelayRegisterEvent() {
    const auto subscribe = [this] {
        Log::Info("{}", spawnedEnemies.size());
        for (const Ref<AIEnemy>& enemy : spawnedEnemies) {
            if (enemy) enemy->OnDespawnEvent().Add(this, &SpawnWave::OnEnemyDespawn);
        }
    };
    CallAfterRealSeconds(LateRegistrationSeconds, {this, subscribe});
}

} // namespace Quorvane2::inline GamePlay

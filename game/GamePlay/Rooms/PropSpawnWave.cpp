/*
 * Switches one group of props on and off as its room's culling demands, and remembers whether it
 * was ever shown since Init.
 */
#include "game/GamePlay/Rooms/PropSpawnWave.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(PropSpawnWave, BaseMono) {
    FIELD(sphereRadius);
    FIELD(env).Required();
}

void PropSpawnWave::Init() {
    _isSpawned = false;
    env->SetActive(false);
}

void PropSpawnWave::CheckVisible(bool visible) {
    env->SetActive(visible);
    if (visible) _isSpawned = true;
}

} // namespace Quorvane2::inline GamePlay

/*
 * Moves the run's current check point forward as the hero reaches each place in the list,
 * comparing squared distances once a frame.
 */
#include "game/GamePlay/Rooms/CheckPointManager.h"

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(CheckPointData) {
    FIELD(transform).Required();
    FIELD(sqrRadius);
}

ENGINE_TYPE(CheckPointManager, BaseMono) {
    FIELD(checkPoints);
    FIELD(runData).Default("profile/run");
    FIELD(playerVariable).Default("variables/player");
}

void CheckPointManager::Tick() {
    const Ref<Player> hero = playerVariable->Value();
    if (_checkPointIndex == checkPoints.size() || !hero) return;

    const CheckPointData& next = checkPoints[_checkPointIndex];
    const Vec3 place = next.transform->Position();
    // The limit is already squared, so a sqrRadius of 9 means 3 units. Only the next check point
    // is tested, so a later one reached early does not count.
    if (SqrLength(hero->Position() - place) > next.sqrRadius) return;
    ++_checkPointIndex;
    runData->currentCheckPoint = place;
}

} // namespace Quorvane2::inline GamePlay

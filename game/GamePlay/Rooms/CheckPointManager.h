#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline GamePlay {

class RunData;

struct CheckPointData {
    Ref<Transform> transform;
    float sqrRadius = 0;
};

/// Notes in the run how far the hero has come. Check points count only in their order, one a frame.
class CheckPointManager : public BaseMono {
public:
    CheckPointManager() { tick = true; }

    void Tick() override;

private:
    DESCRIBED(CheckPointManager);

    std::vector<CheckPointData> checkPoints;
    Ref<RunData> runData;
    Ref<PlayerVariable> playerVariable;
    std::size_t _checkPointIndex = 0;
};

} // namespace Quorvane2::inline GamePlay

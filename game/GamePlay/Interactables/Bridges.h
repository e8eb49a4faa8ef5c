#pragma once

#include <vector>

#include "game/GamePlay/Interactables/BaseInteractable.h"

namespace Engine {
class NavMeshObstacle;
}
namespace Quorvane2::inline Helpers {
class TimelineEventListener;
}

namespace Quorvane2::inline GamePlay {

/// Opens its way when the repair has played out. Content starts that sequence.
class BrokenBridgeInteractable : public BaseInteractable {
public:
    BrokenBridgeInteractable() { cleanUpOnDestroy = true; }

    void Initialize() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }
    void OnFinishRepair();

private:
    DESCRIBED(BrokenBridgeInteractable);

    Ref<TimelineEventListener> targetTimeline; ///< Without one the way opens at once.
    Ref<NavMeshObstacle> blocker;
};

/// Two halves that slide into place.
class HiddenBridgeInteractable : public BaseInteractable {
public:
    HiddenBridgeInteractable() { cleanUpOnDestroy = true; }

    void Interact() override;
    Any InteractData() override { return Ref(this); }

private:
    DESCRIBED(HiddenBridgeInteractable);

    Routine IESlide();

    std::vector<Ref<Transform>> gearListLeft;
    std::vector<Ref<Transform>> gearListRight;
    Ref<Transform> bridgePart1;
    Ref<Transform> bridgePart2;
    Ref<Transform> bridgePartTarget1;
    Ref<Transform> bridgePartTarget2;
    float moveDuration = 0;
    float gearRotateSpeed = 0; ///< Degrees a second.
    Ref<NavMeshObstacle> navMeshObstacle;
};

} // namespace Quorvane2::inline GamePlay

#pragma once

#include <optional>

#include "engine/Content/AssetRef.h"
#include "engine/Scene/Scene.h"
#include "framework/Events/Events.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Rooms/RoomCheck.h"
#include "game/Variables/RunVariables.h"

namespace Engine {
class NavMeshObstacle;
}
namespace Quorvane2::inline Actors {
class Player;
}

namespace Quorvane2::inline GamePlay {

enum class GateType {
    Double, ///< Leads out of another gate of the level.
    Single, ///< The hero stays inside: a level's exit.
    Dungeon ///< Enters or leaves a sub-map.
};

/// A doorway that walks the hero in, out of the enemies' sight, and out again somewhere else.
/// A passage that leads nowhere is logged, and the hero walks back out.
class WarpGateInteractable : public BaseInteractable, public IRoomChecked {
public:
    WarpGateInteractable() { cleanUpOnDestroy = true; }

    void DoEnable() override;
    void Interact() override;
    Any InteractData() override { return Ref(this); }

    Vec3 InnerPosition() const { return innerPoint->Position(); }
    Vec3 OuterPosition() const { return outerPoint->Position(); }
    NavMeshObstacle& Blocker() const;
    /// The sub-map that an entrance loads, loaded now; null for any other gate.
    SceneAsset* SubMap() const;

    /// The hero has arrived inside.
    void OnFirstDoorEnter();

    /// The hero has come out of this gate, or through it into a sub-map.
    void OnSecondDoorExit();

    /// Fades to black or back after `delay` real milliseconds, even if the gate is gone by then.
    RoutineHandle DelayToggleBlackScreen(bool state, int delay) const;

    void Validate(Validation& check) const override;
    void CheckIn(RoomCheck& room) const override;

    Signal<> OnDoorEnter;

private:
    DESCRIBED(WarpGateInteractable);

    void OnDestroyed() override;

    Player& Hero() const;
    void ToggleView(bool shown) const;
    void ClearScreen();
    void WalkOutOf(WarpGateInteractable& gate);
    void EnterSubMap();
    void OnSubMapLoaded(Scene* scene);
    void LeaveSubMap();
    void TurnBack(const char* reason);

    GateType gateType = GateType::Double;
    Ref<WarpGateInteractable> targetGate;
    AssetRef<SceneAsset> dungeonScene;
    bool isEnter = true;
    Ref<BooleanEvent> indicatorUIEvent; ///< False on entering a sub-map, true on leaving it.
    Ref<Identity> targetGateIdentity;   ///< Publishes the entrance that a sub-map's exit leads out of.
    Ref<Transform> outerPoint;
    Ref<Transform> innerPoint;
    Ref<BooleanEvent> camFollowEvent;
    Ref<BooleanEvent> toggleUIEvent;
    Ref<Vector3Event> camPositionEvent;
    int delayScreenEnter = 0; ///< Real milliseconds, as is the next.
    int delayScreenExit = 0;
    float fadeInDuration = 0;
    float fadeOutDuration = 0;
    Ref<NavMeshObstacle> blocker; ///< Keeps everybody else out of the doorway.
    Ref<RoomVariable> roomVariable;

    std::optional<RoutineHandle> blackout; ///< The fade to black, from when it is asked for until it is undone.
};

} // namespace Quorvane2::inline GamePlay

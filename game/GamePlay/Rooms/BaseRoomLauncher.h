#pragma once

#include "framework/Events/PopupEvents.h"
#include "framework/Sequences/Launchers.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline CutScenes {
class CutScene;
}

namespace Quorvane2::inline GamePlay {

/// The scene's side of the run loop; every scene that the loop loads has exactly one. It says when the scene is set
/// up, and is then asked to prepare and to play.
class BaseRoomLauncher : public BaseLauncher {
public:
    virtual void Prepare(Delegate<> onCompleted) = 0;
    virtual void Play(bool showCutScene, Delegate<> onReadyPlay) = 0;

    /// The scene is about to be left for good.
    virtual void OutRoom() = 0;
    virtual void ForceClear() = 0;

    /// For the moment when the curtain has closed. After `OutRoom` it also empties the pools and frees what was loaded.
    void DespawnAll();

protected:
    BaseRoomLauncher() { initOnStart = true; }

    /// Runs within `DespawnAll`, before the pooled objects go.
    virtual void StopPlaying() {}

    Ref<CutScene> introCutSceneTemplate;
    Ref<Event> roomSpawnedEvent;
    Ref<Event> roomDespawnedEvent;
    Ref<Event> hideLaunchingScreen;
    Ref<ShowPopupEvent> showPopupEvent;

    bool _destroyOnDespawn = false;

private:
    DESCRIBED(BaseRoomLauncher);
};

/// The home base has no hero and no room: it only opens the home screen.
class HomeRoomLauncher : public BaseRoomLauncher {
public:
    void Initialize() override;
    void Prepare(Delegate<> onCompleted) override { onCompleted(); }
    void Play(bool showCutScene, Delegate<> onReadyPlay) override;
    void OutRoom() override;
    void ForceClear() override {}
};

} // namespace Quorvane2::inline GamePlay

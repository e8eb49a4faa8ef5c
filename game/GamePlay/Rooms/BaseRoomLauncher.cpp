/*
 * Clears a scene's running and pooled objects when it is left, and opens the home screen for the
 * one scene that has no room. Initialize raises the events that the scene is up, Play reports
 * ready and raises the popup, and OutRoom sets the flag that turns the next DespawnAll from a
 * recycling into a full release.
 */
#include "game/GamePlay/Rooms/BaseRoomLauncher.h"

#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/CutScenes/CutScene.h"
#include "game/GamePlay/Run/RunPopups.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(BaseRoomLauncher, BaseLauncher) {
    FIELD(introCutSceneTemplate);
    FIELD(roomSpawnedEvent).Default("run/events/room_spawned");
    FIELD(roomDespawnedEvent).Default("run/events/room_left");
    FIELD(hideLaunchingScreen).Default("ui/events/hide_launching_screen");
    FIELD(showPopupEvent).Default("events/show_popup");
    METHOD(DespawnAll);
    METHOD(ForceClear);
}

ENGINE_TYPE(HomeRoomLauncher, BaseRoomLauncher) {}

void BaseRoomLauncher::DespawnAll() {
    Tweens::KillAll();
    StopAllRoutines();
    StopPlaying();
    // Tweens, routines and play have stopped by now, so none of them still drives an object that
    // returns to its pool.
    pools->DespawnAll();
    if (!_destroyOnDespawn) return;
    pools->DestroyAll();
    AssetLoadHelper::ReleaseAll();
}

void HomeRoomLauncher::Initialize() {
    BaseLauncher::Initialize();
    if (hideLaunchingScreen) hideLaunchingScreen->Raise();
    if (roomSpawnedEvent) roomSpawnedEvent->Raise();
}

void HomeRoomLauncher::Play(bool /*showCutScene*/, Delegate<> onReadyPlay) {
    onReadyPlay();
    showPopupEvent->Raise(RunPopups::Home());
}

void HomeRoomLauncher::OutRoom() {
    _destroyOnDespawn = true;
    if (roomDespawnedEvent) roomDespawnedEvent->Raise();
}

} // namespace Quorvane2::inline GamePlay

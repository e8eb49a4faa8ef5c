/*
 * Takes one mission room from loading to its result. `Initialize` sets the room up at once and
 * loads the hero asynchronously; `OnPlayerLoaded` finishes the launch and announces the room. The
 * public `Play` must come after that, since it uses the hero: it shows an intro if one is due, and
 * then the private `Play` starts the fight and the routine that watches it. That routine ends in a
 * win, in a defeat, or in a revival that starts it again. `_eventRoom`, `_player` and the two
 * revive flags are the state these steps share.
 */
#include "game/GamePlay/Rooms/RoomLauncher.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "engine/Scene/Scene.h"
#include "framework/AssetLoading/AssetLoadHelper.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Combat/TeamConfig.h"
#include "game/CutScenes/CutScene.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/GamePlay/Run/CutSceneStaging.h"
#include "game/GamePlay/Run/RunPopups.h"

namespace Quorvane2::inline GamePlay {

namespace {
constexpr float SecondsBeforeLosePopup = 3;
}

ENGINE_TYPE(RoomLauncher, BaseRoomLauncher) {
    FIELD(roomStartEvent).Default("run/events/room_started");
    FIELD(roomEndEvent).Default("run/events/room_ended");
    FIELD(beginChangeRoomEvent).Default("run/events/room_leaving");
    FIELD(playPersistentData).Default("profile/player");
    FIELD(playerConfig).Required();
    FIELD(playerTeamConfig).Required();
    FIELD(enemyTeamConfig).Required();
    FIELD(room).Default("run/state/room");
    FIELD(unfreezeTime);
    FIELD(cameraVariable).Default("heroes/controls/main_camera");
    FIELD(runData).Default("profile/run");
    FIELD(showMissionRoomNameEvent).Default("run/events/mission_announced");
    METHOD(OnReviveDecision);
    METHOD(RespawnPlayer);
}

void RoomLauncher::Initialize() {
    hideLaunchingScreen->Raise();
    SetupRoom();
    SetupPlayer();
}

// Has to run before the hero is requested, because `OnPlayerLoaded` takes the spawn marker from
// `_eventRoom`.
void RoomLauncher::SetupRoom() {
    _eventRoom = FindObjectOfType<Room>();
    room->SetValue(_eventRoom);
    _eventRoom->SetConfig(*enemyTeamConfig);
    _eventRoom->Setup();
    pools->Initialize(_eventRoom->GetSceneObject());
}

void RoomLauncher::SetupPlayer() {
    AssetLoadHelper::LoadAssetsAsync({playPersistentData->CharacterTemplateRef()},
                                     {this, &RoomLauncher::OnPlayerLoaded});
}

// The hero is configured, given its parameters and placed before `roomSpawnedEvent` goes out, so
// that whoever reacts to the event finds it complete.
void RoomLauncher::OnPlayerLoaded() {
    _player = Instantiate(*playPersistentData->CharacterTemplateRef().Get()).GetComponent<Player>();
    _player->SetPlayerItemBridge(New<CommonPlayerItemBridge>(*playPersistentData->CurrentCharacterClass()));
    _player->SetConfig(*playerConfig, *playerTeamConfig);
    playPersistentData->LoadParameters();
    _player->SetParameters(playPersistentData->GetPlayerStat().parameters.Get());
    pools->Initialize(_player->GetSceneObject());
    _player->OnEnterRoom();
    _player->EnableMovement();
    // The offset is added in world space, however the marker is turned: a marker at z = 10 puts
    // the hero at z = 8.
    SnapPlayerToSpawnPosition(SpawnPosition::PlayerOffset);

    BaseLauncher::Initialize();
    if (unfreezeTime) unfreezeTime->Play();
    roomSpawnedEvent->Raise();
}

void RoomLauncher::SnapPlayerToSpawnPosition(const Vec3& offset) {
    const Transform& marker = _eventRoom->PlayerSpawnPosition();
    SnapPlayerToPosition(marker.Position() + offset, marker.Rotation());
}

void RoomLauncher::SnapPlayerToPosition(const Vec3& position, const Quat& rotation) {
    _player->Warp(position);
    _player->GetTransform().SetRotation(rotation);
}

void RoomLauncher::Play(bool showCutScene, Delegate<> onReadyPlay) {
    runData->Renew();
    // With an intro, `onReadyPlay` is handed on and called when the cutscene completes, so the
    // caller waits for that long.
    if (showCutScene && introCutSceneTemplate && introCutSceneTemplate->ShouldPlay()) return PlayIntro(onReadyPlay);
    Play();
    onReadyPlay();
}

void RoomLauncher::PlayIntro(Delegate<> onReadyPlay) {
    const auto onCompleted = [this, onReadyPlay] {
        // First, because the first task may switch it off again for a cutscene of its own.
        SetCameraEnabled(cameraVariable, true);
        Play();
        onReadyPlay();
    };
    CutScene& intro = SpawnCutScene(*pools, *introCutSceneTemplate);
    SetCameraEnabled(cameraVariable, false);
    intro.Play({this, onCompleted}, {this, &RoomLauncher::OnShowPlayer});
}

// Without a place from the cutscene, the hero stands on the marker itself, not at the
// `PlayerOffset` used on loading.
void RoomLauncher::OnShowPlayer(Transform* place) {
    if (place) {
        SnapPlayerToPosition(place->Position(), place->Rotation());
    } else {
        SnapPlayerToSpawnPosition({});
    }
    _player->EnableMovement();
}

void RoomLauncher::Play() {
    showPopupEvent->Raise(RunPopups::Game());
    showPopupEvent->Raise(RunPopups::Controls());
    AIEnemy::SetIsIgnoreDamage(false);
    _player->OnRoomStart();
    _eventRoom->StartRoom();
    roomStartEvent->Raise({});
    if (runData->MissionConfig()) showMissionRoomNameEvent->Raise(runData->Mission());
    // Comes last, since the routine's first wait asks whether the room is clear, which means
    // something only once it has started.
    StartRoutine(IERoomLoop());
}

Routine RoomLauncher::IERoomLoop() {
    const Ref<MissionManager> missionManager = FindObjectOfType<MissionManager>();
    _reviveDecision = _isRevive = false;
    co_await WaitUntil([this] { return _eventRoom->IsClear() || !_player->Alive(); });

    // Death is tested first, so a hero that falls just as the room is cleared has lost.
    if (!_player->Alive()) {
        _reviveDecision = false;
        co_await WaitSeconds(SecondsBeforeLosePopup);
        showPopupEvent->Raise(RunPopups::Lose());
        co_await WaitUntil([this] { return _reviveDecision; });
        // A revival leaves before the lines below, so the room is not stopped, no end is announced
        // and nothing is saved.
        if (_isRevive) {
            RespawnPlayer();
            if (missionManager) missionManager->OnCharacterRevive();
            co_return;
        }
        if (missionManager) missionManager->OnMissionTaskFailed();
    }

    _eventRoom->StopRoom();
    // After a refused revival the hero is still dead, which makes `isWin` false without a flag of
    // its own.
    roomEndEvent->Raise({.isWin = _player->Alive()});
    playPersistentData->Save(true);
}

void RoomLauncher::OnReviveDecision(bool isRevive) {
    _reviveDecision = true;
    _isRevive = isRevive;
}

void RoomLauncher::RespawnPlayer() {
    _player->Revive();
    // Keeps two loops from watching the same room. The new loop clears both revive flags, so the
    // last answer cannot count for the next death.
    StopAllRoutines();
    StartRoutine(IERoomLoop());
}

void RoomLauncher::OutRoom() {
    // The hero may still be loading when the room is left.
    if (_player) _player->OnExitRoom(false);
    _destroyOnDespawn = true;
    beginChangeRoomEvent->Raise();
    roomDespawnedEvent->Raise();
}

void RoomLauncher::StopPlaying() {
    if (_eventRoom) _eventRoom->StopRoom();
    if (_player) pools->CleanUp(_player->GetSceneObject());
}

} // namespace Quorvane2::inline GamePlay

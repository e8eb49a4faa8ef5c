#pragma once

#include "framework/Events/Events.h"
#include "game/Events/RoomEvents.h"
#include "game/GamePlay/Rooms/BaseRoomLauncher.h"
#include "game/Variables/RunVariables.h"

namespace Velmora {
inline namespace Feedbacks {
class Feedback;
}
inline namespace Variables {
class CameraVariable;
}
} // namespace Velmora
namespace Quorvane2 {
inline namespace Actors {
class Player;
class PlayerConfig;
} // namespace Actors
inline namespace Combat {
class TeamConfig;
}
inline namespace Data {
class PlayPersistentDataSO;
}
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class Room;
class RunData;

/// Launches a mission: it sets the room up, brings the hero in, and decides between victory, revival and defeat.
class RoomLauncher : public BaseRoomLauncher {
public:
    void Initialize() override;
    void Prepare(Delegate<> onCompleted) override { onCompleted(); }
    void Play(bool showCutScene, Delegate<> onReadyPlay) override;
    void OutRoom() override;
    void ForceClear() override {}

    /// The lose screen's answer. It has paid for a revival itself.
    void OnReviveDecision(bool isRevive);

    /// Revives the hero where it fell, and starts the room loop afresh.
    void RespawnPlayer();

    void SnapPlayerToSpawnPosition(const Vec3& offset);
    void SnapPlayerToPosition(const Vec3& position, const Quat& rotation);

protected:
    void StopPlaying() override;

private:
    DESCRIBED(RoomLauncher);

    void SetupRoom();
    void SetupPlayer();
    void OnPlayerLoaded();
    void PlayIntro(Delegate<> onReadyPlay);
    void OnShowPlayer(Transform* place);
    void Play();
    Routine IERoomLoop();

    Ref<RoomStartEvent> roomStartEvent;
    Ref<RoomEndEvent> roomEndEvent;
    Ref<Event> beginChangeRoomEvent;
    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<PlayerConfig> playerConfig;
    Ref<TeamConfig> playerTeamConfig;
    Ref<TeamConfig> enemyTeamConfig;
    Ref<RoomVariable> room;
    Ref<Feedback> unfreezeTime;
    Ref<CameraVariable> cameraVariable;
    Ref<RunData> runData;
    Ref<IntegerEvent> showMissionRoomNameEvent;

    Ref<Player> _player;
    Ref<Room> _eventRoom;
    bool _reviveDecision = false;
    bool _isRevive = false;
};

} // namespace Quorvane2::inline GamePlay

#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Variables/Variables.h"
#include "game/Events/RoomEvents.h"

namespace Quorvane2 {
inline namespace Data {
class DailyReward;
class PlayPersistentDataSO;
class SettingsData;
} // namespace Data
inline namespace Items {
class EnchantmentManager;
class EquipmentManager;
class GemGroupManager;
} // namespace Items
inline namespace Tutorials {
class TutorialFeature;
class TutorialManager;
} // namespace Tutorials
} // namespace Quorvane2

namespace Quorvane2::inline GamePlay {

class BountyManager;
class MissionConfigData;
class QuestManager;
class RunData;

/// Drives the game from scene to scene, and outlives them all: it picks the mission, has its scene loaded and played,
/// waits for the room to end, and starts over at the home base.
class RunMonitor : public BaseMono {
public:
    RunMonitor() { tick = true; }

    void Initialize() override;
    void Tick() override;

    /// Brings the settings, the managers and the profile in line with the save.
    void Load();

    /// Starts the loop afresh with the run's mission; without one, at home, or in the opening mission until it is won.
    void Play();

    /// Leaves the room for the home base.
    void OnExit();

    /// These all leave the room and load the same mission again.
    void OnRestart();
    void OnRestart(bool /*isTutorial*/) { OnRestart(); }
    void OnRespawn() { OnRestart(); }
    void JumpToRoom(int /*roomIndex*/) { OnRestart(); }

    /// Another save has replaced the one that was loaded.
    void OnSwitchAccount();

    // The scene's answers, which the loop waits for without a time-out.
    void OnRoomSpawned() { _roomInitialized = true; }
    void OnRoomEnd(const RoomEndData& /*data*/) { _roomEnd = true; }
    void OnIntroCutSceneDone() { _isIntroCutsceneDone = true; }

    bool IsOnBase() const;

    /// The room is being played, and has not ended.
    bool IsPlaying() const { return _onReadyPlay && !_roomEnd; }
    Ref<Dictionary> GetPlayerInfoAnalytic() const;

protected:
    void OnApplicationQuit() override;

private:
    DESCRIBED(RunMonitor);

    Routine IEGameLoop();
    Routine IEIntroCutscene();
    Routine IEPlayRoom(double askedAt);
    MissionConfigData& ChooseMission();
    void RequestScene(const AssetRef<SceneAsset>& scene, bool fadingScreen);
    void OutRoom();

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<EquipmentManager> equipmentManager;
    Ref<EnchantmentManager> enchantmentManager;
    Ref<GemGroupManager> gemGroupManager;
    Ref<LoadingScreenEvent> fadingScreenEvent;
    Ref<Event> hideFadingScreenEvent;
    Ref<RunData> runData;
    Ref<MissionConfigData> baseConfigData;
    Ref<MissionConfigData> tutorialMissionConfigData;
    Ref<TutorialFeature> tutFeature;
    Ref<QuestManager> questManager;
    Ref<BooleanVariable> isShowIntroCutscene; ///< Saved: the intro has been shown.
    AssetRef<SceneAsset> introCutscene;
    Ref<DictionaryEvent> analyticEvent;
    Ref<BountyManager> bountyManager;
    Ref<SettingsData> settings;
    Ref<DailyReward> dailyRewardManager;

    Ref<TutorialManager> tutorialManager;
    RoutineHandle _gameLoopRoutine;
    bool _roomInitialized = false;
    bool _roomPrepared = false;
    bool _onReadyPlay = false;
    bool _roomEnd = false;
    bool _isIntroCutsceneDone = false;
};

} // namespace Quorvane2::inline GamePlay

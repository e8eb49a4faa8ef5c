/*
 * Runs the game as one routine that plays a mission and then begins again at home. `Play` starts
 * the routine, which chooses the mission, shows the intro if it is due, requests the scene and
 * hands over to the `BaseRoomLauncher` found there. Between these steps it waits for flags that
 * events and callbacks set, so each flag must be cleared before the step that may set it. Leaving,
 * restarting and switching accounts share one pattern: the room is left first, then the run or the
 * save is changed, then `Play` replaces the routine.
 */
#include "game/GamePlay/Run/RunMonitor.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/ShaderValues.h"
#include "engine/Scene/Scene.h"
#include "framework/Times/TimeUtils.h"
#include "framework/UI/Screens/FadingScreen.h"
#include "game/Data/DailyReward.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Data/SettingsData.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/GamePlay/Rooms/BaseRoomLauncher.h"
#include "game/Items/Enchantments.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemGroups.h"
#include "game/Skills/Skill.h"
#include "game/Tutorial/TutorialFeature.h"
#include "game/Tutorial/TutorialManager.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(RunMonitor, BaseMono) {
    FIELD(playPersistentData).Default("profile/player");
    FIELD(equipmentManager).Required();
    FIELD(enchantmentManager).Required();
    FIELD(gemGroupManager).Required();
    FIELD(fadingScreenEvent).Required();
    FIELD(hideFadingScreenEvent).Required();
    FIELD(runData).Default("profile/run");
    FIELD(baseConfigData).Required();
    FIELD(tutorialMissionConfigData).Required();
    FIELD(tutFeature).Required();
    FIELD(questManager).Required();
    FIELD(isShowIntroCutscene).Required();
    FIELD(introCutscene).Required();
    FIELD(analyticEvent).Required();
    FIELD(bountyManager).Required();
    FIELD(settings).Required();
    FIELD(dailyRewardManager).Required();
    METHOD(Play);
    METHOD(OnExit);
    METHOD(OnRestart, void);
    METHOD(OnRespawn);
    METHOD(JumpToRoom);
    METHOD(OnSwitchAccount);
    METHOD(OnRoomSpawned);
    METHOD(OnRoomEnd);
    METHOD(OnIntroCutSceneDone);
}

void RunMonitor::Initialize() {
    // Looked up before `Load`, which skips the tutorial's set-up if there is no manager.
    tutorialManager = FindObjectOfType<TutorialManager>();
    questManager->Initialize();
    Load();
    TimeUtils::SetCacheOnline(TimeUtils::CurrentSeconds());
}

void RunMonitor::Load() {
    settings->Initialize();
    if (tutorialManager) {
        // `Load` runs again on a change of account, and stopping first keeps the manager from
        // listening twice. The daily rewards below follow the same rule.
        tutorialManager->StopListenEvents();
        tutorialManager->ListenEvents();
        tutorialManager->Initialize();
    }
    equipmentManager->Initialize();
    enchantmentManager->Initialize();
    gemGroupManager->Initialize();
    questManager->Initialize();
    bountyManager->Initialize();
    bountyManager->ListenEvents();
    dailyRewardManager->StopListenEvents();
    dailyRewardManager->ListenEvents();
    playPersistentData->Load();
}

void RunMonitor::Tick() {
    // Holds the check back while a scene is loading or an intro plays, since the flag is set only
    // when the launcher reports that play can begin.
    if (_onReadyPlay) dailyRewardManager->Check();
}

void RunMonitor::OnApplicationQuit() {
    GameData::OnQuit();
}

void RunMonitor::Play() {
    Skill::SetSkillIndex(0);
    // Ends a loop that may still be waiting for the room just left, so that a single loop reads
    // and clears the flags.
    StopRoutine(_gameLoopRoutine);
    _gameLoopRoutine = StartRoutine(IEGameLoop());
    bountyManager->LoadBounty();
}

void RunMonitor::OnExit() {
    OutRoom();
    // Without this, `ChooseMission` would find the mission just played and load it again, which is
    // what `OnRestart` relies on.
    runData->SetupMissionConfig(baseConfigData.Get());
    Play();
}

void RunMonitor::OnRestart() {
    OutRoom();
    Play();
}

void RunMonitor::OnSwitchAccount() {
    OutRoom();
    Load();
    Play();
}

void RunMonitor::OutRoom() {
    // There may be no launcher, for instance while the intro's scene is up.
    if (BaseRoomLauncher* launcher = FindObjectOfType<BaseRoomLauncher>()) launcher->OutRoom();
}

// A run that has no mission yet does not count as being at home.
bool RunMonitor::IsOnBase() const {
    return runData->MissionConfig() && runData->MissionConfig() == baseConfigData.Get();
}

Routine RunMonitor::IEGameLoop() {
    // Answers left from the previous room must go before a scene is requested, or the waits below
    // would pass at once.
    _roomInitialized = _roomPrepared = _onReadyPlay = _roomEnd = false;
    ShaderGlobals().SetInt(ShaderProperty{"_UseSnow"}, 0);

    const Ref<MissionConfigData> mission = &ChooseMission();
    // The variable is true once the intro has been shown, so the intro needs it false, and mission
    // index 0 as well.
    const bool withIntro = !isShowIntroCutscene->Value() && mission->MissionIndex() == 0;
    if (withIntro) co_await IEIntroCutscene();

    if (runData->IsCombat()) analyticEvent->Raise(GetPlayerInfoAnalytic());
    tutFeature->value = {};
    const double askedAt = Time::RealNow();
    RequestScene(mission->MissionScene(), !withIntro);
    co_await WaitUntil([this] { return _roomInitialized; });

    co_await IEPlayRoom(askedAt);
    // Whatever the result, the way on leads home: this starts the loop anew with the base mission.
    OnExit();
}

// A mission already set is kept. Otherwise the hero goes home if the tutorial is won, and into the
// tutorial if not. The choice is written back to the run, where a restart and `IsOnBase` find it.
MissionConfigData& RunMonitor::ChooseMission() {
    const bool tutorialWon = tutorialMissionConfigData->CompletedOne();
    MissionConfigData* mission = runData->MissionConfig();
    if (!mission) mission = tutorialWon ? baseConfigData.Get() : tutorialMissionConfigData.Get();
    // A mission that could never be won would hold the hero for good: the hero stays at home instead.
    if (!mission->CanBeFinished()) {
        Log::Error("{}: its tasks cannot all be done, so the mission is not started", mission->ContentName());
        mission = baseConfigData.Get();
    }
    runData->SetupMissionConfig(mission);
    // Depends on the tutorial alone, so lives stay infinite in whichever mission is chosen until
    // it is won.
    runData->infiniteLives = !tutorialWon;
    return *mission;
}

Routine RunMonitor::IEIntroCutscene() {
    _isIntroCutsceneDone = false;
    // Saved before the scene is requested, so an intro cut short by quitting is not shown again.
    isShowIntroCutscene->SetValue(true);
    isShowIntroCutscene->Save(true);
    RequestScene(introCutscene, true);
    Log::Info("[RUN] the intro begins");
    co_await WaitUntil([this] { return _isIntroCutsceneDone; });
    // A skip can come while the curtain is still going, which would ignore the next scene asked of it.
    co_await WaitUntil([] {
        const FadingScreen* curtain = FindObjectOfType<FadingScreen>();
        return !curtain || !curtain->IsLoading();
    });
}

Routine RunMonitor::IEPlayRoom(double askedAt) {
    // The room that was left may still have ended behind the closing curtain.
    _roomPrepared = _roomEnd = false;
    const Ref<BaseRoomLauncher> launcher = FindObjectOfType<BaseRoomLauncher>();
    // `RoomLauncher` calls back from within `Prepare`, so clearing `_roomPrepared` after this call
    // would lose the answer and the wait would never end.
    launcher->Prepare({this, [this] { _roomPrepared = true; }});
    co_await WaitUntil([this] { return _roomPrepared; });

    hideFadingScreenEvent->Raise();
    // Cleared before `Play` for the same reason: with no intro, `RoomLauncher` reports back before
    // `Play` returns.
    _onReadyPlay = false;
    runData->SetFirstPlayMission();
    launcher->Play(true, {this, [this] { _onReadyPlay = true; }});
    co_await WaitUntil([this] { return _onReadyPlay; });
    // Says when the player can act, for whoever drives or times the game from outside.
    Log::Info("[RUN] mission {} is ready, {:.0f} ms after it was asked for", runData->MissionConfig()->MissionIndex(),
              (Time::RealNow() - askedAt) * 1000);
    co_await WaitUntil([this] { return _roomEnd; });
}

void RunMonitor::RequestScene(const AssetRef<SceneAsset>& scene, bool fadingScreen) {
    const auto request = New<LoadingScreenData>();
    request->scene = scene;
    request->fadingScreen = fadingScreen;
    fadingScreenEvent->Raise(request);
}

Ref<Dictionary> RunMonitor::GetPlayerInfoAnalytic() const {
    // An empty slot is reported as the text "Null", so every key has a value.
    const auto worn = [&](SlotIndex slot) {
        const std::string text = playPersistentData->GetEquipmentAnalytic(slot);
        return text.empty() ? std::string("Null") : text;
    };
    return Dictionary::Of({
        {"event_name", std::string(EventName::StartMissionInfo)},
        {"character", EnumName(playPersistentData->CurrentCharacterClass()->GetCharacterClass())},
        {"main_weapon", worn(SlotIndex::DefaultWeapon)},
        {"off_hand_weapon", worn(SlotIndex::RangeWeapon)},
        {"armor", worn(SlotIndex::Armor)},
        {"artifact_1", worn(SlotIndex::Artifacts1)},
        {"artifact_2", worn(SlotIndex::Artifacts2)},
        {"artifact_3", worn(SlotIndex::Artifacts3)},
    });
}

} // namespace Quorvane2::inline GamePlay

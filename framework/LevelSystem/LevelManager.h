#pragma once

#include <string>
#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"

namespace Velmora::inline LevelSystem {

/// One level of a numbered sequence, known by its id.
class LevelData : public BaseSO {
public:
    using BaseSO::Initialize;
    void Initialize(int position) { index = displayIndex = position; }

    Ref<SceneObject> levelTemplate;
    int index = 0;        ///< Its place in the manager's list.
    int displayIndex = 0; ///< The number that the player sees, from 0, which runs on when levels repeat.
};

class Level : public BaseMono {
public:
    Ref<LevelData> levelData;
};

/// Remembers which level the player is on, counts completions and attempts, and chooses what comes next.
class LevelManager : public BaseSO {
public:
    enum class PlayState { FirstTimePlay, Playing, Completed, Failed };
    enum class RunOutOfLevel { PlayFromBeginning, PlayLastLevel, PlayRandomLevel };

    static constexpr const char* LEVEL_ID_KEY = "LEVEL_ID";
    static constexpr const char* PLAY_STATE_KEY = "PLAY_STATE";
    static constexpr const char* COMPLETED_LEVEL_COUNT_KEY = "COMPLETED_LEVEL_COUNT";

    // These change the save without asking for its file to be written.
    std::string LevelID() const;
    void SetLevelID(const std::string& levelId);
    PlayState GetState() const;
    void SetState(PlayState state);
    int CompletedLevelCount() const;
    void SetCompletedLevelCount(int count);
    int GetLevelAttempt(const std::string& levelId) const;
    void SetLevelAttempt(const std::string& levelId, int value);

    int LevelIndex() const { return CompletedLevelCount() - (GetState() == PlayState::Completed ? 1 : 0); }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    LevelData* GetLevel(const std::string& levelId) const;
    LevelData& GetLevel(int index) const { return *levels.at(index); }

    /// After a completion, this is where the next level is chosen.
    void Initialize() override;
    LevelData* GetCurrentLevel();
    LevelData& GetNextLevel() const;

    void OnFirstTimePlay();
    void OnNextLevel();
    void OnLevelStart(const std::string& levelId);
    void OnLevelCompleted(const std::string& levelId);
    void OnLevelFailed(const std::string& levelId);

    /// Takes a completion back.
    void OnLevelRestart(const std::string& levelId);

    void SetCurrentLevel(const LevelData& level);

    /// Logs the ids that occur more than once.
    void CheckId() const;

    void OnAssetLoaded() override { initialized = false; }
    void Validate(Validation& check) const override;

private:
    DESCRIBED(LevelManager);

    LevelData& GetRandomLevel() const;
    int IndexOf(const std::string& levelId) const { return Ref<LevelData>(GetLevel(levelId))->index; }
    void SaveState(PlayState state);
    void Report(DictionaryEvent& channel, const std::string& levelId) const;

    RunOutOfLevel runOutOfLevel = RunOutOfLevel::PlayFromBeginning;
    Ref<DictionaryEvent> analyticsLevelStartEvent;
    Ref<DictionaryEvent> analyticsLevelCompletedEvent;
    Ref<DictionaryEvent> analyticsLevelFailedEvent;
    Ref<DictionaryEvent> analyticsLevelRestartEvent;
    Ref<Event> levelEndedEvent;
    std::vector<Ref<LevelData>> levels;
    bool initialized = false;
};

} // namespace Velmora::inline LevelSystem

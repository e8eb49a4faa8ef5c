/*
 * Keeps the player's place in a list of levels in the saved game data and reports starts,
 * completions, failures and restarts. The number of completions drives the order: it is the index
 * of the next level until the list runs out, after which the chosen rule decides. A completion
 * only records itself; the next level is picked by OnNextLevel, which Initialize calls when it
 * finds the completed state. The handlers change the save first, write it, and only then raise
 * events.
 */
#include "framework/LevelSystem/LevelManager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/GameData.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline LevelSystem {

ENGINE_ENUM(LevelManager::PlayState, FirstTimePlay, Playing, Completed, Failed)
    .Saved("Velmora.LevelSystem.LevelManager+PlayState");
ENGINE_ENUM(LevelManager::RunOutOfLevel, PlayFromBeginning, PlayLastLevel, PlayRandomLevel);

ENGINE_TYPE(LevelData, BaseSO) {
    FIELD(levelTemplate);
}

ENGINE_TYPE(Level, BaseMono) {
    FIELD(levelData);
}

ENGINE_TYPE(LevelManager, BaseSO) {
    FIELD(runOutOfLevel);
    FIELD(analyticsLevelStartEvent).Required();
    FIELD(analyticsLevelCompletedEvent).Required();
    FIELD(analyticsLevelFailedEvent).Required();
    FIELD(analyticsLevelRestartEvent).Required();
    FIELD(levelEndedEvent).Required();
    FIELD(levels);
}

std::string LevelManager::LevelID() const {
    return GameData::Get<std::string>(LEVEL_ID_KEY);
}

void LevelManager::SetLevelID(const std::string& levelId) {
    GameData::Set(LEVEL_ID_KEY, levelId);
}

LevelManager::PlayState LevelManager::GetState() const {
    return GameData::Get(PLAY_STATE_KEY, PlayState::FirstTimePlay);
}

void LevelManager::SetState(PlayState state) {
    GameData::Set(PLAY_STATE_KEY, state);
}

int LevelManager::CompletedLevelCount() const {
    return GameData::Get<int>(COMPLETED_LEVEL_COUNT_KEY);
}

void LevelManager::SetCompletedLevelCount(int count) {
    GameData::Set(COMPLETED_LEVEL_COUNT_KEY, count);
}

// Attempts are stored by id rather than by index, so they stay with a level when the list is
// reordered.
int LevelManager::GetLevelAttempt(const std::string& levelId) const {
    return GameData::Get<int>("attempt_" + levelId);
}

void LevelManager::SetLevelAttempt(const std::string& levelId, int value) {
    GameData::Set("attempt_" + levelId, value);
}

LevelData* LevelManager::GetLevel(const std::string& levelId) const {
    const auto found = std::ranges::find(levels, levelId, [](const Ref<LevelData>& level) { return level->Id(); });
    return found == levels.end() ? nullptr : found->Get();
}

void LevelManager::Initialize() {
    // The flag is set before the work starts, because GetCurrentLevel below calls Initialize again
    // and must return at once instead of recursing.
    if (std::exchange(initialized, true)) return;
    for (int index = 0; index < LevelCount(); ++index) levels[index]->Initialize(index);
    switch (GetState()) {
    case PlayState::FirstTimePlay: OnFirstTimePlay(); break;
    case PlayState::Completed: OnNextLevel(); break;
    // The saved level stays, so an unfinished or failed level is played again.
    case PlayState::Playing:
    case PlayState::Failed: break;
    default: throw std::out_of_range("the save holds an unknown play state");
    }
    // Covers a saved id that is no longer in the list.
    if (!GetCurrentLevel()) SetLevelID(GetNextLevel().Id());
}

LevelData* LevelManager::GetCurrentLevel() {
    Initialize();
    LevelData* current = GetLevel(LevelID());
    if (!current) return nullptr;
    // Shifts all numbers so that the current level shows the completion count. With 10 levels, 12
    // completions and the current level at index 2, that level gets 12 and the one at index 3 gets
    // 13.
    for (const Ref<LevelData>& level : levels)
        level->displayIndex = level->index + CompletedLevelCount() - current->index;
    return current;
}

LevelData& LevelManager::GetNextLevel() const {
    const int completed = CompletedLevelCount();
    if (completed < LevelCount()) return GetLevel(completed);
    switch (runOutOfLevel) {
    // With 10 levels and 12 completions this is index 2. The remainder needs at least one level,
    // which Validate asks for.
    case RunOutOfLevel::PlayFromBeginning: return GetLevel(completed % LevelCount());
    case RunOutOfLevel::PlayLastLevel: return *levels.back();
    case RunOutOfLevel::PlayRandomLevel: return GetRandomLevel();
    default: throw std::out_of_range("there is no such rule for what follows the last level");
    }
}

/// Levels come in blocks of six. The end of one leads to the start of any but the first.
LevelData& LevelManager::GetRandomLevel() const {
    constexpr int BlockSize = 6;
    const LevelData* current = GetLevel(LevelID());
    if (!current) return GetLevel(CompletedLevelCount() % LevelCount());
    const int blocks = LevelCount() / BlockSize;
    // With 18 levels there are 3 blocks, so index 5, 11 or 17 jumps to 6 or 12, while index 3
    // simply goes on to 4. Range must leave out its upper bound, as 6 * 3 would be past the end.
    const bool jumps = current->index % BlockSize == BlockSize - 1 && blocks > 1;
    return GetLevel(jumps ? BlockSize * EngineRandom().Range(1, blocks) : (current->index + 1) % LevelCount());
}

// The setters do not ask for a write, so callers change the id and counts before this call to have
// them go out together with the state.
void LevelManager::SaveState(PlayState state) {
    SetState(state);
    GameData::Write();
}

void LevelManager::OnFirstTimePlay() {
    SetLevelID(GetLevel(0).Id());
    SaveState(PlayState::Playing);
}

void LevelManager::OnNextLevel() {
    SetLevelID(GetNextLevel().Id());
    SaveState(PlayState::Playing);
}

void LevelManager::OnLevelStart(const std::string& levelId) {
    // Raised before the report, so the first start of a level is reported as attempt 1.
    SetLevelAttempt(levelId, GetLevelAttempt(levelId) + 1);
    SaveState(PlayState::Playing);
    Report(*analyticsLevelStartEvent, levelId);
}

void LevelManager::OnLevelCompleted(const std::string& levelId) {
    // From here until the next level is chosen, LevelIndex takes one off the count and still gives
    // the level just finished: a count of 4 gives 3.
    SetCompletedLevelCount(CompletedLevelCount() + 1);
    SaveState(PlayState::Completed);
    Nestrel::LogFormat("Level {0} Completed", IndexOf(levelId) + 1);
    levelEndedEvent->Raise();
    Report(*analyticsLevelCompletedEvent, levelId);
}

void LevelManager::OnLevelFailed(const std::string& levelId) {
    SaveState(PlayState::Failed);
    Nestrel::LogFormat("Level {0} failed", IndexOf(levelId) + 1);
    levelEndedEvent->Raise();
    Report(*analyticsLevelFailedEvent, levelId);
}

void LevelManager::OnLevelRestart(const std::string& levelId) {
    // Must come before the state changes. After a completion LevelIndex takes one off, so a count
    // of 4 goes back to 3; in the other states the count stays as it is.
    SetCompletedLevelCount(LevelIndex());
    SaveState(PlayState::Playing);
    levelEndedEvent->Raise();
    Report(*analyticsLevelRestartEvent, levelId);
}

void LevelManager::Report(DictionaryEvent& channel, const std::string& levelId) const {
    const int index = IndexOf(levelId);
    channel.Raise(Dictionary::Of(
        {{"index", index + 1}, {"name", index}, {"id", levelId}, {"attemptNum", GetLevelAttempt(levelId)}}));
}

void LevelManager::SetCurrentLevel(const LevelData& level) {
    // Searches by object, not by id, so another asset with the same id is refused.
    const auto found = std::ranges::find(levels, &level, &Ref<LevelData>::Get);
    if (found == levels.end()) return Nestrel::LogError("Drag level to LevelManager first!");
    SetLevelID(level.Id());
    // Treats all earlier levels as completed, so completing this one leads to the one after it.
    SetCompletedLevelCount(static_cast<int>(found - levels.begin()));
    SaveState(PlayState::Playing);
}

void LevelManager::CheckId() const {
    std::map<std::string, int> uses;
    for (const Ref<LevelData>& level : levels) {
        // Testing for exactly 2 logs a repeated id once, however often it occurs.
        if (++uses[level->Id()] == 2) Nestrel::LogError(level->Id());
    }
    if (uses.size() == levels.size()) Nestrel::Log("No duplicate id");
}

void LevelManager::Validate(Validation& check) const {
    check.Require(!levels.empty(), "levels", "needs a level");
}

} // namespace Velmora::inline LevelSystem

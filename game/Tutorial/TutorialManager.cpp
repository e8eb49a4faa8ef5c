/*
 * Prepares the tutorials, passes listening on to them and arbitrates which may start. A tutorial
 * whose condition is met asks back here and starts only if it is the one chosen, so the choice
 * rests on the state at that moment.
 */
#include "game/Tutorial/TutorialManager.h"

#include "engine/Reflection/Describe.h"
#include "game/Tutorial/Tutorial.h"

namespace Quorvane2::inline Tutorials {

namespace {

// Writes only where the flag is not yet true, so later launches leave the save alone.
void RaiseSavedFlag(const std::string& key) {
    if (!GameData::Get<bool>(key)) GameData::Set(key, true);
}

bool CanStart(const Tutorial& tutorial) {
    return !tutorial.IsCompleted() && tutorial.Condition().IsMeet();
}

} // namespace

ENGINE_TYPE(TutorialManager, BaseMono) {
    FIELD(tutorials);
    METHOD(CheckConditions);
    METHOD(ForceSyncTutorial);
}

void TutorialManager::Initialize() {
    BaseMono::Initialize();
    ForceSyncTutorial();
    RaiseSavedFlag("sync_tutorial_2");
    for (const Ref<Tutorial>& tutorial : tutorials) {
        // Without its manager a tutorial ignores its condition, so this must precede
        // `ListenEvents`.
        tutorial->SetManager(*this);
        tutorial->Initialize();
    }
}

void TutorialManager::ListenEvents() {
    BaseMono::ListenEvents();
    for (const Ref<Tutorial>& tutorial : tutorials) tutorial->ListenEvents();
}

void TutorialManager::StopListenEvents() {
    BaseMono::StopListenEvents();
    for (const Ref<Tutorial>& tutorial : tutorials) tutorial->StopListenEvents();
}

void TutorialManager::CheckConditions() {
    for (const Ref<Tutorial>& tutorial : tutorials) {
        if (CanStart(*tutorial)) tutorial->Condition().Trigger();
    }
}

Tutorial* TutorialManager::GetHighestPriorityTutorialCanActive() const {
    Tutorial* best = nullptr;
    for (const Ref<Tutorial>& tutorial : tutorials) {
        // The strict comparison keeps the earlier of equals: priorities 2, 1, 1 yield the second
        // tutorial.
        if (CanStart(*tutorial) && (!best || tutorial->Priority() < best->Priority())) best = tutorial.Get();
    }
    return best;
}

void TutorialManager::ForceSyncTutorial() {
    RaiseSavedFlag("sync_tutorial");
}

} // namespace Quorvane2::inline Tutorials

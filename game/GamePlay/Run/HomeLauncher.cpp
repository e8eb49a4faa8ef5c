/*
 * Loads the run monitor first, then all the references side by side, and launches once the last of
 * them is there. Their order of arrival does not matter, since they are only counted.
 */
#include "game/GamePlay/Run/HomeLauncher.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/Instantiate.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Run/RunMonitor.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(HomeLauncher, BaseLauncher) {
    FIELD(runMonitorTemplateReference).Required();
    FIELD(references);
    FIELD(runData).Default("profile/run");
    FIELD(threatLevel);
}

void HomeLauncher::Initialize() {
    InstantiateAsync(runMonitorTemplateReference, nullptr, {this, &HomeLauncher::OnRunMonitorLoaded});
}

void HomeLauncher::OnRunMonitorLoaded(SceneObject* instance) {
    if (!instance) return;
    instance->KeepAcrossScenes();
    runMonitor = instance->GetComponent<RunMonitor>();
    // Without references no later callback would come to launch the run.
    if (references.empty()) Launch();
    for (const AssetRef<SceneObject>& reference : references)
        InstantiateAsync(reference, nullptr, {this, &HomeLauncher::OnReferenceLoaded});
}

void HomeLauncher::OnReferenceLoaded(SceneObject* instance) {
    if (!instance) return;
    instance->KeepAcrossScenes();
    if (++loadedCount == references.size()) Launch();
}

void HomeLauncher::Launch() {
    runMonitor->Initialize();
    runData->selectedThreat = threatLevel;
    // With no mission set, `RunMonitor::ChooseMission` decides between the home base and the
    // tutorial.
    runData->SetupMissionConfig(nullptr);
    runMonitor->Play();
}

} // namespace Quorvane2::inline GamePlay

/*
 * Drives a list of phases as a chain of callbacks: each completion starts the next phase, and
 * running past the end marks the loader completed. Units reported by the phases add up to a
 * fraction of the total workload, published with the current phase's name for a display to follow.
 * `LoaderObject` resets the loader before starting it, because `Load` acts only in the state
 * `None`.
 */
#include "framework/Sequences/Loader.h"

#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Sequences {

ENGINE_TYPE(Loader, BaseSO) {
    FIELD(loadPhases);
    FIELD(launchingProgress).Required();
    FIELD(launchingInfo).Required();
    METHOD(Ignore);
}

ENGINE_TYPE(LoaderObject, BaseMono) {
    FIELD(loader).Required();
    METHOD(Load);
}

void Loader::Initialize() {
    BaseSO::Initialize();
    state = LoaderState::None;
}

void Loader::Load() {
    if (state != LoaderState::None) return;
    state = LoaderState::Loading;
    Nestrel::Log(Name() + " is loading");
    // `StartNextPhase` increments before it reads, so -1 makes it begin with phase 0.
    phaseIndex = -1;
    currentWorkload = 0;
    totalWorkload = TotalWorkload(loadPhases);
    launchingProgress->SetValue(0);
    launchingInfo->SetValue("Loading...");
    StartNextPhase();
}

void Loader::Ignore() {
    // Set before `Load`, this makes it return at once until `Initialize` restores `None`.
    state = LoaderState::Ignored;
    Nestrel::Log(Name() + " is ignored");
}

void Loader::StartNextPhase() {
    if (++phaseIndex >= PhaseCount()) {
        Nestrel::Log("[Loader] " + Name() + " is completed!");
        state = LoaderState::Completed;
        return;
    }
    LogPhase("[Loader] {0}-{1} is begin! ({2}/{3})", phaseIndex + 1, PhaseCount());
    LoadPhaseBase& phase = *loadPhases[phaseIndex];
    launchingInfo->SetValue(phase.PhaseName());
    phase.OnProgressChanged = {this, &Loader::OnPhaseProgress};
    phase.OnCompleted = {this, &Loader::OnPhaseCompleted};
    phase.Load();
}

void Loader::OnPhaseProgress(int units) {
    // After the last phase the index equals the count, and `at` in `LogPhase` would throw.
    if (phaseIndex >= PhaseCount()) return;
    currentWorkload += units;
    // Workloads of 1, 3 and 1 total 5, so 4 finished units show 0.8. A total of 0 shows as full
    // instead of dividing by zero.
    launchingProgress->SetValue(totalWorkload > 0 ? static_cast<float>(currentWorkload) / totalWorkload : 1);
    LogPhase("[Loader] {0}-{1} Workload: ({2}/{3})", currentWorkload, totalWorkload);
}

void Loader::OnPhaseCompleted() {
    if (phaseIndex >= PhaseCount()) return;
    LogPhase("[Loader] {0}-{1} is completed! ({2}/{3})", phaseIndex + 1, PhaseCount());
    StartNextPhase();
}

void Loader::LogPhase(std::string_view format, int done, int total) const {
    const LoadPhaseBase& phase = *loadPhases.at(phaseIndex);
    Nestrel::LogFormat(format, Name(), fmt::format("{} ({})", phase.Name(), TypeOf(phase).name), done, total);
}

void LoaderObject::Load() {
    loader->Initialize();
    loader->Load();
}

} // namespace Velmora::inline Sequences

/*
 * Gives start-up work a common way to report. A phase sends units of progress and then its
 * completion through two delegates set by its owner. A phase can pass on the reports of another
 * worker, or run several phases at once and complete after the last.
 */
#include "framework/Sequences/LoadPhase.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline Sequences {

ENGINE_TYPE(LoadPhaseBase, BaseSO) {
    FIELD(phaseName);
}

ENGINE_TYPE(ParallelLoadPhases, LoadPhaseBase) {
    FIELD(loadPhaseBases);
}

void ILoadPhase::CompleteWorkload() {
    // Progress goes first, because completion may make the owner move on to another phase.
    TriggerProgressChanged(Workload());
    TriggerCompleted();
}

void LoadPhaseBase::LoadThrough(ILoadPhase& worker) {
    // Both delegates are set before `Load`, since the worker may finish inside that call.
    worker.OnProgressChanged = {this, [this](int units) { TriggerProgressChanged(units); }};
    worker.OnCompleted = {this, [this] { TriggerCompleted(); }};
    worker.Load();
}

int TotalWorkload(const std::vector<Ref<LoadPhaseBase>>& phases) {
    int total = 0;
    for (const Ref<LoadPhaseBase>& phase : phases) total += phase->Workload();
    return total;
}

void ParallelLoadPhases::Load() {
    if (loadPhaseBases.empty()) return TriggerCompleted();
    totalCompleted = 0;
    for (const Ref<LoadPhaseBase>& phase : loadPhaseBases) {
        phase->OnProgressChanged = {this, [this](int units) { TriggerProgressChanged(units); }};
        phase->OnCompleted = {this, &ParallelLoadPhases::OnPhaseCompleted};
        phase->Load();
    }
}

void ParallelLoadPhases::OnPhaseCompleted() {
    const auto count = std::ssize(loadPhaseBases);
    // Once the count is full, a further completion is dropped, so the owner isn't told twice.
    if (totalCompleted >= count) return;
    ++totalCompleted;
    if (totalCompleted == count) TriggerCompleted();
}

} // namespace Velmora::inline Sequences

#pragma once

#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Sequences {

/// A piece of start-up work. Its owner sets the two callbacks and calls `Load`; it then reports its units of work as
/// they are done, and its completion exactly once.
class ILoadPhase {
public:
    virtual int Workload() const = 0;
    virtual void Load() = 0;

    void TriggerProgressChanged(int units) { OnProgressChanged(units); }
    void TriggerCompleted() { OnCompleted(); }

    /// Both at once, for work that is done in one go.
    void CompleteWorkload();

    Delegate<int> OnProgressChanged;
    Delegate<> OnCompleted;

protected:
    ~ILoadPhase() = default;
};

/// A phase that the loader can list.
class LoadPhaseBase : public BaseSO, public ILoadPhase {
public:
    /// Shown to the player while it runs.
    const std::string& PhaseName() const { return phaseName; }

    int Workload() const override { return 1; }

protected:
    /// Runs `worker`, whose reports count as this phase's own.
    void LoadThrough(ILoadPhase& worker);

private:
    DESCRIBED(LoadPhaseBase);

    std::string phaseName;
};

int TotalWorkload(const std::vector<Ref<LoadPhaseBase>>& phases);

/// Runs its phases side by side, and completes when all have.
class ParallelLoadPhases : public LoadPhaseBase {
public:
    int Workload() const override { return TotalWorkload(loadPhaseBases); }
    void Load() override;

private:
    DESCRIBED(ParallelLoadPhases);

    void OnPhaseCompleted();

    std::vector<Ref<LoadPhaseBase>> loadPhaseBases;
    int totalCompleted = 0;
};

} // namespace Velmora::inline Sequences

#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Sequences/LoadPhase.h"
#include "framework/Variables/Variables.h"

namespace Velmora::inline Sequences {

enum class LoaderState { None, Loading, Completed, Ignored };

/// Runs the phases of start-up one after another, and publishes how far it is. It waits for each without a limit.
class Loader : public BaseSO {
public:
    LoaderState State() const { return state; }

    /// Makes it ready to run again.
    void Initialize() override;

    /// Does nothing unless the state is `None`.
    void Load();
    void Ignore();

private:
    DESCRIBED(Loader);

    void StartNextPhase();
    void OnPhaseProgress(int units);
    void OnPhaseCompleted();
    void LogPhase(std::string_view format, int done, int total) const;
    int PhaseCount() const { return static_cast<int>(loadPhases.size()); }

    std::vector<Ref<LoadPhaseBase>> loadPhases;
    Ref<FloatVariable> launchingProgress; ///< From 0 to 1.
    Ref<StringVariable> launchingInfo;

    int phaseIndex = 0;
    int currentWorkload = 0;
    int totalWorkload = 0;
    LoaderState state = LoaderState::None;
};

/// Gives the start scene's wiring a way to start the loader.
class LoaderObject : public BaseMono {
public:
    void Load();

protected:
    void OnCreate() override { GetSceneObject().KeepAcrossScenes(); }

private:
    DESCRIBED(LoaderObject);

    Ref<Loader> loader;
};

} // namespace Velmora::inline Sequences

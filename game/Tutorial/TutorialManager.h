#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Tutorials {

class Tutorial;

/// Holds every tutorial of the game, and says which of them may start.
class TutorialManager : public BaseMono {
public:
    void Initialize() override;
    void ListenEvents() override;
    void StopListenEvents() override;

    /// Gives every waiting tutorial whose condition holds its chance to start.
    void CheckConditions();

    /// Of the waiting tutorials whose condition holds, the first with the smallest priority; null when there is none.
    Tutorial* GetHighestPriorityTutorialCanActive() const;

    void ForceSyncTutorial();

private:
    DESCRIBED(TutorialManager);

    std::vector<Ref<Tutorial>> tutorials;
};

} // namespace Quorvane2::inline Tutorials

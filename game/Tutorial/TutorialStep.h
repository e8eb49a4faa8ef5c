#pragma once

#include <string>

#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "game/Tutorial/BaseTutorialAction.h"

namespace Quorvane2::inline Tutorials {

/// Runs up to three actions, each once the one before has completed. Without any it completes as it begins.
class TutorialStep : public BaseSO {
public:
    void Initialize() override;
    void StopListenEvents() override;

    void Begin();

    /// Reports a tracked step, once in the life of the save, and ends every action.
    void End();

    const std::string& Description() const { return desc; }

    void Validate(Validation& check) const override;

    Signal<> OnCompleted;

private:
    DESCRIBED(TutorialStep);

    using Handler = void (TutorialStep::*)();

    void OnPreActionCompleted();
    void OnWaitActionCompleted();
    void OnPostActionCompleted();

    void BeginPhase(const Ref<BaseTutorialAction>& action, Handler onCompleted);
    void EndPhase(const Ref<BaseTutorialAction>& action, Handler onCompleted);
    void Detach(const Ref<BaseTutorialAction>& action, Handler onCompleted);

    Ref<BaseTutorialAction> preAction;
    Ref<BaseTutorialAction> waitAction;
    Ref<BaseTutorialAction> postAction;
    Ref<DictionaryEvent> analyticEvent;
    std::string desc;
    bool isTracking = false;
};

} // namespace Quorvane2::inline Tutorials

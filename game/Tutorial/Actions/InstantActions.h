/*
 * Gives instant tutorial steps a common shape: the base class seals Begin, which calls Apply and
 * then reports completion, so a new step supplies its effect and leaves the reporting alone. End
 * is empty by default, and a step with something to do at the close overrides it.
 */
#pragma once

#include <vector>

#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "game/Tutorial/BaseTutorialAction.h"
#include "game/Tutorial/TutorialFeature.h"

namespace Engine {
// A forward declaration is enough, because this header holds the type only inside Ref; the source
// file that calls it includes the full type.
class InputAction;
}
namespace Velmora::inline Feedbacks {
class Feedback;
}

// The actions that complete as they begin and that work on tutorials, channels, feedback and input.
namespace Quorvane2::inline Tutorials {

class Tutorial;
class TutorialVariable;

/// Does its one thing, and completes inside `Begin`.
class InstantTutorialAction : public BaseTutorialAction {
public:
    // Final, so that no derived class can drop the completion or report it ahead of the effect.
    void Begin() final;
    void End() override {}

protected:
    // Must finish its work before it returns, since completion is reported right after.
    virtual void Apply() = 0;
};

class ForceTutorialCompleteAction : public InstantTutorialAction {
    DESCRIBED(ForceTutorialCompleteAction);
    void Apply() override;

    Ref<Tutorial> targetTutorial;
};

// Sets the variable to null; the tutorial that it held is not completed by this.
class TutorialClearVariableAction : public InstantTutorialAction {
    DESCRIBED(TutorialClearVariableAction);
    void Apply() override;

    Ref<TutorialVariable> target;
};

/// Replaces every restriction.
class TutorialFeatureAction : public InstantTutorialAction {
    DESCRIBED(TutorialFeatureAction);
    void Apply() override { tutFeature->value = tutFeatureData; }

    Ref<TutorialFeature> tutFeature;
    TutorialFeatureData tutFeatureData;
};

/// Has the manager check every tutorial's condition.
class TutorialForceCheckAction : public InstantTutorialAction {
    void Apply() override;
};

// Completes once the opening feedback has been started, while the closing one is held back until
// End.
class TutorialSlowTimeAction : public InstantTutorialAction {
public:
    /// Plays the closing feedback each time.
    void End() override;

private:
    DESCRIBED(TutorialSlowTimeAction);
    void Apply() override;

    Ref<Feedback> beginTimeFeedback;
    Ref<Feedback> endTimeFeedback;
};

// Only announces the index; what follows is up to the listeners of the event.
class TutorialSpawnZoneAction : public InstantTutorialAction {
    DESCRIBED(TutorialSpawnZoneAction);
    void Apply() override { zoneSpawnEvent->Raise(zoneIndex); }

    int zoneIndex = 0;
    Ref<IntegerEvent> zoneSpawnEvent;
};

class TutorialToggleInputAction : public InstantTutorialAction {
public:
    struct ToggleInputAction {
        Ref<InputAction> inputAction;
        // Belongs to this one entry, so a single step can enable some actions and disable others.
        bool enable = false;
    };

    // Applies the list without reporting completion, as it bypasses Begin.
    void Test();

private:
    DESCRIBED(TutorialToggleInputAction);
    void Apply() override;

    std::vector<ToggleInputAction> inputActions;
};

class TutorialTriggerFeedbackAction : public InstantTutorialAction {
    DESCRIBED(TutorialTriggerFeedbackAction);
    void Apply() override;

    Ref<Feedback> feedback;
};

class TutorialTriggerIdentity : public InstantTutorialAction {
    DESCRIBED(TutorialTriggerIdentity);
    void Apply() override;

    Ref<IdentityEvent> identityEvent;
    std::vector<Ref<Identity>> targets;
};

class TutorialTriggerIntEventAction : public InstantTutorialAction {
    DESCRIBED(TutorialTriggerIntEventAction);
    void Apply() override;

    Ref<IntegerEvent> intEvent;
    int value = 0;
};

} // namespace Quorvane2::inline Tutorials

#pragma once

#include <vector>

#include "framework/Variables/BaseVariable.h"
#include "game/Tutorial/BaseCondition.h"

namespace Quorvane2::inline Tutorials {

class Tutorial;
class TutorialManager;
class TutorialStep;

/// The running tutorial, or none. The next one starts on the raise with which the last one is cleared.
class TutorialVariable : public BaseVariable<Ref<Tutorial>> {
public:
    TutorialVariable() { isRaiseEvent = true; }

    void ForceComplete();
};

/// Steps that start by themselves once a condition holds and no other tutorial runs. Its value is the completed flag.
class Tutorial : public BaseVariable<bool>, public IEventListener<Ref<Tutorial>> {
public:
    Tutorial() { isSavable = true; }

    void Initialize() override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const Ref<Tutorial>& current) override;

    bool IsCompleted() const { return Value(); }
    void SetIsCompleted(bool completed);
    bool IsCurrent() const;

    /// A running tutorial goes on with its steps.
    void ForceComplete() { SetIsCompleted(true); }
    void ResetState() { SetIsCompleted(false); }

    BaseCondition& Condition() const { return *condition; }
    int Priority() const { return priority; }
    int StepIndex() const { return stepIndex; }
    void SetManager(TutorialManager& owner);

    void Validate(Validation& check) const override;

    Signal<> OnChangedEvent; ///< A step has begun or ended, or the tutorial has.
    Signal<> OnCompletedEvent;

private:
    DESCRIBED(Tutorial);

    void OnConditionMeet();
    void NextStep();
    void OnStepCompleted();
    void DetachCondition();
    void DetachStep(TutorialStep& step);

    Ref<TutorialVariable> variable;
    Ref<BaseCondition> condition;
    int priority = 0; ///< The smaller is preferred.
    std::vector<Ref<TutorialStep>> steps;

    Ref<TutorialManager> manager;
    int stepIndex = 0;
};

} // namespace Quorvane2::inline Tutorials

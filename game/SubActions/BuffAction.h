#pragma once

#include <vector>

#include "framework/Feedbacks/Feedback.h"
#include "game/SubActions/SubAction.h"

namespace Quorvane2::inline SubActions {

/// Gives the actor some buffs: for a time, which a new trigger starts over, or until the action is detached.
class BuffAction : public SubAction {
public:
    float Duration() const { return duration; }

    void Trigger(Object& target, IActor* actor) override;
    void Attach(Object&) override { StopBuffs(); }
    void Detach(Object& target) override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    Routine IEPerform() override;

private:
    DESCRIBED(BuffAction);

    void StopBuffs();

    std::vector<Ref<BuffData>> buffs;
    float duration = 0;
    Ref<Feedback> buffFeedback;

    Ref<IActor> _actor;
};

} // namespace Quorvane2::inline SubActions

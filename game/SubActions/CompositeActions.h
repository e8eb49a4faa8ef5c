#pragma once

#include <vector>

#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {

/// Waits, and then sets off an explosion or an area where its owner was. A new trigger replaces one that is pending.
class DelayAction : public SubAction,
                    public ISubActionDataProvider<ExplodeActionData>,
                    public ISubActionDataProvider<AreaOfEffectActionData> {
public:
    void Trigger(Object& target, IActor* firedBy) override;
    void Attach(Object&) override { StopPerformRoutine(); }
    void Detach(Object&) override { StopPerformRoutine(); }

    using SubAction::Get;
    ExplodeActionData Get(Wanted<ExplodeActionData>) override;
    AreaOfEffectActionData Get(Wanted<AreaOfEffectActionData>) override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    Routine IEPerform() override;

private:
    DESCRIBED(DelayAction);

    float delay = 0;
    Ref<SubAction> subAction;
    Ref<SceneObject> fxTemplate; ///< Shown meanwhile. It has to return itself to the pools.

    DelayActionData data;
    Ref<IActor> actor;
};

/// Several actions as one.
class MultiSubAction : public SubAction {
public:
    void Prepare(Object& target) override;
    void Trigger(Object& target, IActor* actor) override;
    void Attach(Object& target) override;
    void Detach(Object& target) override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;

private:
    DESCRIBED(MultiSubAction);

    std::vector<Ref<SubAction>> subActions;
};

} // namespace Quorvane2::inline SubActions

#pragma once

#include <optional>

#include "engine/Scene/Routine.h"
#include "framework/Core/BaseSO.h"
#include "game/Actor/IActor.h"
#include "game/Parameters/ParameterSelector.h"
#include "game/SubCombat/DisplayText.h"

namespace Velmora::inline Events {
class ObjectEvent;
}

namespace Quorvane2::inline SubActions {

/// Picks, by its type, which record a provider is asked for.
template <class Record>
struct Wanted {};

/// An owner of sub-actions implements this once for each record that it can supply.
template <class Record>
class ISubActionDataProvider {
public:
    /// The record as it is at this moment.
    virtual Record Get(Wanted<Record>) = 0;

protected:
    ~ISubActionDataProvider() = default;
};

/// One reusable step of combat: explode, shoot, heal, steer a missile. It has state, so each owner runs a copy.
/// `target` is always that owner, from which the step reads the records it needs.
class SubAction : public BaseSO {
public:
    /// The owner is being set up.
    virtual void Prepare(Object& /*target*/) {}

    /// The step fires, on behalf of `actor` if there is one.
    virtual void Trigger(Object& target, IActor* actor) = 0;
    virtual void Attach(Object& /*target*/) {}
    virtual void Detach(Object& /*target*/) {}

    /// Changes to the step's alternative settings.
    virtual void Swap() {}

    /// Rolls against the actor's parameter that `triggerFlag` names; always true when it names none.
    bool CanTrigger(const IActor* actor) const;

    /// Runs `IEPerform` on the ticker, in place of the run before.
    void StartPerformRoutine();
    void StopPerformRoutine() { performRoutine.Stop(); }

    void TriggerEvent();
    void StopEvent();

    /// Logs an error, and gives nothing, when `target` does not supply that record.
    template <class Record>
    static std::optional<Record> TryGet(Object& target) {
        if (auto* provider = dynamic_cast<ISubActionDataProvider<Record>*>(&target)) return provider->Get({});
        LogInvalidTarget();
        return std::nullopt;
    }

    /// The same, giving an empty record.
    template <class Record>
    static Record Get(Object& target) {
        return TryGet<Record>(target).value_or(Record());
    }

protected:
    /// The timed part of the step.
    virtual Routine IEPerform();

    DisplayText displayText;

private:
    DESCRIBED(SubAction);

    static void LogInvalidTarget();

    ParameterSelector triggerFlag;
    Ref<Object> objectEventData; ///< The payload of the two events.
    Ref<ObjectEvent> triggerEvent;
    Ref<ObjectEvent> stopEvent;
    RoutineHandle performRoutine;
};

/// Replaces each shared asset of the list by a copy of its own.
template <class T>
void CopyEach(std::vector<Ref<T>>& assets) {
    for (Ref<T>& asset : assets) {
        if (asset) asset = asset->template CreateCopy<T>();
    }
}

} // namespace Quorvane2::inline SubActions

/*
 * Runs the changes between an owner's states and passes ticks to the current one. A change by type
 * searches the list in order, then takes the same path as a change by pointer. Without a current
 * state, ticks do nothing.
 */
#include "framework/FiniteStateMachine/StateMachine.h"

#include "engine/Reflection/TypeInfo.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline FiniteStateMachine {

void StateMachine::InitStates(std::vector<Ref<State>> newStates) {
    states = std::move(newStates);
    for (const Ref<State>& state : states) state->stateMachine = this;
}

void StateMachine::ChangeState(State* state, const Any& data) {
    State* from = CurrentState();
    if (state == from) return;
    // Set before the exit call, so a state that asks for another change by type while exiting is
    // no longer current and is refused by MayLeaveFor.
    currentState = state;
    if (from) from->StateExit(state);
    if (state) state->StateEnter(from, data);
}

void StateMachine::Tick() {
    if (currentState) currentState->StateTick();
}

void StateMachine::FixedTick() {
    if (currentState) currentState->StateFixedTick();
}

State* StateMachine::Find(bool (*matches)(State*), const std::type_info& wanted) const {
    for (const Ref<State>& state : states) {
        if (matches(state.Get())) return state.Get();
    }
    // The null returned here goes on into ChangeState, which still exits the old state.
    Nestrel::LogErrorFormat("State {0} not found", Types::FullName(wanted));
    return nullptr;
}

std::string State::ToString() const {
    return Types::FullName(typeid(*this));
}

bool State::MayLeaveFor(const std::type_info& wanted) const {
    const State* current = stateMachine->CurrentState();
    if (current == this) return true;
    Nestrel::LogErrorFormat("Changing from invalid state {0}/{1}->{2}", this, current, Types::FullName(wanted));
    return false;
}

} // namespace Velmora::inline FiniteStateMachine

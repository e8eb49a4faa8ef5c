#pragma once

#include <typeinfo>
#include <vector>

#include "engine/Core/Any.h"
#include "framework/Namespaces.h"

namespace Velmora::inline FiniteStateMachine {

class State;

/// Base of the roles that a change can name in place of a class, such as "the idle state".
class IState {
public:
    virtual ~IState() = default;
};

/// An owner's states, one of which is current. The owner holds it by value and ticks it.
class StateMachine : public Object {
public:
    /// `InitStates({New<Idle>(*this), New<Move>(*this)})`. No state is entered.
    void InitStates(std::vector<Ref<State>> newStates);

    State* CurrentState() const { return currentState.Get(); }
    const std::vector<Ref<State>>& States() const { return states; }

    /// Changing to the current state does nothing. The new state is current already when the old one exits.
    void ChangeState(State* state, const Any& data = {});

    /// Changes to the first state that is a `T`. With none it logs an error and is left without a state.
    template <class T>
    void ChangeState(const Any& data = {}) {
        ChangeState(Find(&IsA<T>, typeid(T)), data);
    }

    /// Whether the current state is a `T`.
    template <class T>
    bool IsIn() const {
        return IsA<T>(CurrentState());
    }

    void Tick();
    void FixedTick();

private:
    template <class T>
    static bool IsA(State* state) {
        return dynamic_cast<T*>(state) != nullptr;
    }

    State* Find(bool (*matches)(State*), const std::type_info& wanted) const;

    std::vector<Ref<State>> states;
    Ref<State> currentState;
};

/// Made once by its owner and used for every visit, so what belongs to one visit is reset on entering.
class State : public Object, public IState {
public:
    StateMachine& GetStateMachine() const { return *stateMachine; }

    void StateEnter(State* from, const Any& data) { OnStateEnter(from, data); }
    void StateTick() { OnStateUpdate(); }
    void StateFixedTick() { OnStateFixedUpdate(); }
    void StateExit(State* to) { OnStateExit(to); }

    /// Leaves for the first state that is a `T`. From a state that is not current it only logs an error.
    template <class T>
    void ChangeState(const Any& data = {}) {
        if (MayLeaveFor(typeid(T))) stateMachine->ChangeState<T>(data);
    }

    /// A clip's custom event, which the owner passes to the current state.
    virtual void OnCustomEvent(int /*index*/) {}

    std::string ToString() const override;

protected:
    virtual void OnStateEnter(State* /*from*/, const Any& /*data*/) {}
    virtual void OnStateUpdate() {}
    virtual void OnStateFixedUpdate() {}
    virtual void OnStateExit(State* /*to*/) {}

private:
    friend class StateMachine;

    bool MayLeaveFor(const std::type_info& wanted) const;

    Weak<StateMachine> stateMachine;
};

} // namespace Velmora::inline FiniteStateMachine

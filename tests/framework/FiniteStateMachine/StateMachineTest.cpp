/*
 * Drives a StateMachine through small states that write to the journal. Entering writes from>name
 * and the data, exiting writes name<to, an update writes the name, and a fixed update adds an
 * exclamation mark.
 */
#include "framework/FiniteStateMachine/StateMachine.h"

#include "tests/framework/Probes.h"

namespace Velmora::StateSamples {

struct IResting : IState {};

struct Noting : State {
    explicit Noting(std::string label) : name(std::move(label)) {}

    // The cast holds as long as each state given to the machine is a Noting; Fly is not and is
    // never added.
    static std::string NameOf(State* state) { return state ? static_cast<Noting*>(state)->name : "none"; }

    void OnStateEnter(State* from, const Any& data) override { Journal(NameOf(from) + ">" + name + data.ToString()); }
    void OnStateUpdate() override { Journal(name); }
    void OnStateFixedUpdate() override { Journal(name + "!"); }
    void OnStateExit(State* to) override {
        // The machine already names the next state as current when the old one exits.
        EXPECT_EQ(GetStateMachine().CurrentState(), to);
        Journal(name + "<" + NameOf(to));
    }

    std::string name;
};

struct Walk : Noting {
    Walk() : Noting("walk") {}
};

struct Rest : Noting, IResting {
    using Noting::Noting;
};

struct Fly : State {};

class StateMachineTest : public Testing::EngineTest {
protected:
    // Both Rest states match IResting, and the first in this list, sit, is chosen.
    StateMachineTest() { machine.InitStates({New<Walk>(), New<Rest>("sit"), New<Rest>("lie")}); }

    StateMachine machine;
};

TEST_F(StateMachineTest, ChangesToTheFirstStateOfAClassOrRole) {
    machine.Tick();
    machine.ChangeState<Walk>(1);
    // Changing to the current state does nothing: no exit, no second enter, and 2 is not written.
    machine.ChangeState<Walk>(2);
    machine.CurrentState()->ChangeState<IResting>();
    machine.Tick();
    machine.FixedTick();
    EXPECT_EQ(TakeJournal(), "none>walk1 walk<sit walk>sit sit sit!");
    EXPECT_TRUE(machine.IsIn<IResting>());
}

TEST_F(StateMachineTest, AMissingStateLeavesNoneAndAStaleStateChangesNothing) {
    machine.ChangeState<Walk>();
    // A failed search still leaves walk, so no state is current afterwards.
    machine.ChangeState<Fly>();
    // The state at index 0 is walk, no longer current, so its request is refused with an error.
    machine.States()[0]->ChangeState<Rest>();
    machine.Tick();
    EXPECT_EQ(TakeJournal(), "none>walk walk<none");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                  "State Velmora.StateSamples.Fly not found",
                                  "Changing from invalid state Velmora.StateSamples.Walk/->Velmora.StateSamples.Rest"));
}

} // namespace Velmora::StateSamples

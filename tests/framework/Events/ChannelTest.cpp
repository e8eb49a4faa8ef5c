/*
 * Tests a typed and an untyped channel when listeners change the list, raise again or throw in mid
 * raise, or are freed beforehand. Each listener writes its letter to the journal and then runs its
 * reaction, so the journal shows the order of calls. A raise goes from the newest listener to the
 * oldest.
 */
#include <map>

#include "framework/Events/Events.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

struct ScriptedListener : Object, IEventListener<int>, IEventListener<> {
    void OnEventRaised(const int&) override { Hear(); }
    void OnEventRaised(IEvent<>&) override { Hear(); }
    void Hear() {
        Journal(name);
        if (react) react();
    }

    std::string name;
    std::function<void()> react;
};

class ChannelTest : public Testing::EngineTest {
protected:
    ChannelTest() {
        for (const char name : {'A', 'B', 'C', 'D'}) listeners[name].name = name;
    }

    /// Takes changes such as "+A-B".
    void Change(std::string_view changes) {
        for (; !changes.empty(); changes.remove_prefix(2)) {
            // The channels are given this address; nodes of a std::map do not move, so it holds
            // until the entry is erased.
            ScriptedListener* listener = &listeners[changes[1]];
            changes[0] == '+' ? typed.AddListener(listener) : typed.RemoveListener(listener);
            changes[0] == '+' ? untyped.AddListener(listener) : untyped.RemoveListener(listener);
        }
    }

    void Reset() {
        typed.RemoveAll();
        untyped.RemoveAll();
        Change("+A+B+C");
    }

    IntegerEvent typed;
    Event untyped;
    std::map<char, ScriptedListener> listeners;
};

TEST_F(ChannelTest, WalksFollowChangesMadeInMidRaise) {
    const struct {
        char who;
        // The two walks differ: the typed one calls no listener twice. With -A, C at index 2
        // shrinks the list to B C, so the untyped walk finds C again at index 1, then B.
        const char *changes, *typedCalls, *untypedCalls;
    } cases[] = {
        {'C', "", "C B A", "C B A"},   {'C', "+A-D", "C B A", "C B A"}, {'C', "-A", "C B", "C C B"},
        {'B', "-B", "C B A", "C B A"}, {'C', "+D", "C B A", "C B A"},   {'C', "-A-B+D", "C D", "C D C"},
        {'C', "-A-B", "C", "C C"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.changes);
        listeners[each.who].react = [&] { Change(each.changes); };
        Reset();
        typed.Raise(1);
        EXPECT_EQ(TakeJournal(), each.typedCalls);
        // The typed raise ran the reaction, which changed both lists.
        Reset();
        untyped.Raise();
        EXPECT_EQ(TakeJournal(), each.untypedCalls);
        listeners[each.who].react = nullptr;
    }
}

TEST_F(ChannelTest, ANestedRaiseKeepsItsOwnRecord) {
    Reset();
    bool nested = false;
    listeners['B'].react = [&] {
        // Only the first call of B raises again; without the flag the raises would nest without
        // end.
        if (!std::exchange(nested, true)) typed.Raise(2);
    };
    typed.Raise(1);
    EXPECT_EQ(TakeJournal(), "C B C B A A");
}

TEST_F(ChannelTest, AnErrorEndsTheRaiseAndLeavesTheListAsItWas) {
    Reset();
    listeners['B'].react = [] { throw std::runtime_error("broken"); };
    EXPECT_THROW(typed.Raise(1), std::runtime_error);
    listeners['B'].react = nullptr;
    typed.Raise(1);
    EXPECT_EQ(TakeJournal(), "C B C B A");
}

TEST_F(ChannelTest, AListenerThatWasFreedWithoutLeavingIsPassedOver) {
    Reset();
    // Destroys the listener without a RemoveListener call, and the channels must notice that by
    // themselves.
    listeners.erase('B');
    typed.Raise(1);
    untyped.Raise();
    EXPECT_EQ(TakeJournal(), "C A C A");
}

} // namespace
} // namespace Velmora

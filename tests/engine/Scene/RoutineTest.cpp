/*
 * Starts small coroutines on behaviours and steps the engine frame by frame to pin down when they
 * resume, how they nest and what ends them. The routines report by appending to a string they are
 * given by pointer, so a test reads how far a routine came from that text. A routine runs at once
 * up to its first wait; later parts run inside Step.
 */
#include "engine/Scene/Behaviour.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;

struct Host : Behaviour {};

/// Something that runs its routines on another's behaviour.
struct Lodger : Object {
    Routine IECount(std::string* page) {
        co_await NextFrame();
        *page += word;
    }

    std::string word = "a word too long to be stored in place";
};

struct Guest : Behaviour {
    Routine IEStay(std::string* page) {
        while (true) {
            *page += GetSceneObject().Name();
            co_await NextFrame();
        }
    }
};

Routine IEAfter(Wait wait, std::function<void()> then) {
    co_await std::move(wait);
    then();
}

class RoutineTest : public Testing::EngineTest {
protected:
    Host& host = SceneObject::Create("host").AddComponent<Host>();
    std::string page;
};

TEST_F(RoutineTest, EachWaitEndsInItsFrame) {
    // At half speed 0.5 scaled seconds take one real second, 60 frames of 1/60 s, while 0.5 real
    // seconds still take 30. A zero wait still costs one frame.
    Time::SetScale(0.5f);
    const std::vector<std::pair<Wait, int>> cases{
        {NextFrame(), 1},        {WaitSeconds(0), 1},
        {WaitSeconds(0.5f), 60}, {WaitRealSeconds(0.5f), 30},
        {WaitEndOfFrame(), 1},   {WaitUntil([] { return true; }), 1},
    };
    for (const auto& [wait, frames] : cases) {
        const std::int64_t start = Time::FrameCount();
        bool done = false;
        host.StartRoutine(IEAfter(wait, [&] { done = true; }));
        ASSERT_TRUE(StepUntil([&] { return done; }));
        EXPECT_EQ(Time::FrameCount() - start, frames);
    }
}

TEST_F(RoutineTest, NestedRoutinesLoseNoFrameAndPassTheirErrorsOut) {
    host.StartRoutine([](std::string* text) -> Routine {
        *text += "begin ";
        // The inner routine's end resumes the outer one in the same frame, so a single Step yields
        // both "inner" and "outer".
        co_await IEAfter(NextFrame(), [text] { *text += "inner "; });
        *text += "outer";
        // The exception comes out of this co_await, so the text after it is not added, and the
        // error is logged once under the host's name.
        co_await IEAfter(NextFrame(), [] { throw std::runtime_error("boom"); });
        *text += " never";
    }(&page));
    EXPECT_EQ(page, "begin ");
    Step();
    EXPECT_EQ(page, "begin inner outer");
    Step(2);
    EXPECT_EQ(page, "begin inner outer");
    EXPECT_THAT(TakeErrors(), ElementsAre("host (Host): boom"));
}

TEST_F(RoutineTest, ARoutineThatStopsItselfOrLosesItsOwnerRunsOnlyToItsNextWait) {
    const std::vector<std::function<void(Host&)>> endings{
        [](Host& owner) { owner.StopAllRoutines(); },
        [](Host& owner) { owner.GetSceneObject().SetActive(false); },
        [](Host& owner) { owner.GetSceneObject().Destroy(); },
    };
    for (const auto& ending : endings) {
        page.clear();
        Host& owner = SceneObject::Create("owner").AddComponent<Host>();
        // State goes in as parameters because a coroutine copies those into its frame; captures
        // would die with the lambda at the end of this statement.
        const RoutineHandle handle = owner.StartRoutine([](Host* self, auto end, std::string* text) -> Routine {
            // Read after the ending has run, this heap-held string shows that a routine's frame
            // survives until the routine next waits.
            const std::string local(100, 'x');
            co_await NextFrame();
            end(*self);
            *text += local.substr(0, 1);
            co_await NextFrame();
            *text += "never";
        }(&owner, ending, &page));
        Step(3);
        EXPECT_EQ(page, "x");
        EXPECT_FALSE(handle.IsRunning());
        handle.Stop();
    }
}

TEST_F(RoutineTest, DisablingTheBehaviourAloneDoesNotEndItsRoutines) {
    host.StartRoutine(IEAfter(NextFrame(), [&] { page = "ran"; }));
    host.SetEnabled(false);
    Step();
    EXPECT_EQ(page, "ran");
}

TEST_F(RoutineTest, AMethodKeepsACopyAliveButEndsWithAFreedComponent) {
    Ref<Lodger> copy = New<Lodger>();
    const Weak<Lodger> watched = copy;
    host.StartRoutine([](Routine inner) -> Routine {
        co_await NextFrame();
        co_await std::move(inner);
    }(copy->IECount(&page)));
    // From here only the unstarted inner routine keeps the copy alive; once it has finished, the
    // weak reference is empty.
    copy = nullptr;
    Step(3);
    EXPECT_THAT(page, StartsWith("a word"));
    EXPECT_FALSE(watched);

    page.clear();
    Guest& guest = SceneObject::Create("g").AddComponent<Guest>();
    host.StartRoutine(guest.IEStay(&page));
    // The component stays in memory until the coming frame is over. "g" is therefore written once
    // at the start and once in the first step, then no more.
    guest.GetSceneObject().Destroy();
    Step(5);
    EXPECT_EQ(page, "gg");
}

TEST_F(RoutineTest, ARealDelayOutlastsScenesAndAFrozenClock) {
    CallAfterRealSeconds(1, {nullptr, [&] { page = "due"; }});
    Time::SetScale(0);
    Scenes::Unload(Scenes::Active());
    // One real second is 60 frames, so after 59 nothing may have happened yet.
    Step(59);
    EXPECT_EQ(page, "");
    Step();
    EXPECT_EQ(page, "due");
}

} // namespace

/*
 * Runs coroutines across frames. A started routine becomes a run that the scheduler owns, while
 * handles only watch it. `co_await` stores a wait or a nested routine in the promise and suspends;
 * `Step` reads that, and either goes on at once or begins the wait. The scheduler polls its runs
 * in two phases of the frame and drops those that are over in a third.
 */
#include "engine/Scene/Routine.h"

#include <algorithm>
#include <vector>

#include "engine/Core/Frame.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Behaviour.h"

namespace Engine {

/// One started routine, with the routines that it is running in its place.
struct RoutineRun {
    // The innermost routine is last, and only that one is resumed. The run owns these handles and
    // destroys them from the inside out.
    std::vector<Routine::Coroutine> stack;
    Weak<Object> owner;
    // The frame in which the current wait began.
    std::int64_t waitFrame = 0;
    bool over = false;

    RoutineRun(Routine routine, Object* startedBy) : stack{routine.Release()}, owner(startedBy) {}
    RoutineRun(const RoutineRun&) = delete;
    ~RoutineRun() {
        while (!stack.empty()) Pop();
    }

    /// Runs until the next wait. Nested routines begin and end without losing a frame.
    void Step() {
        // Checked again after each resume, so a routine that stopped itself does not go on into a
        // nested one.
        while (!over) {
            const Routine::Coroutine current = stack.back();
            current.resume();
            if (current.done()) {
                // Takes the finished routine off; the loop then resumes the one that awaited it,
                // in the same frame.
                Return();
            } else if (const auto nested = std::exchange(current.promise().nested, nullptr)) {
                stack.push_back(nested);
            } else {
                return BeginWait(current.promise().wait);
            }
        }
    }

    /// Steps if the wait is over.
    void Poll(Phase phase) {
        // One freed object anywhere in the stack ends the whole run, before a resume could touch
        // it.
        over = over || std::ranges::any_of(stack, &HasLostItsObject);
        if (over) return;
        // What a routine's body throws is caught by its promise; this catches, for example, what a
        // `WaitUntil` condition throws.
        try {
            if (IsWaitOver(stack.back().promise().wait, phase)) Step();
        } catch (const std::exception& error) {
            Fail(error);
        }
    }

private:
    /// Waits that are a whole number of frames long must not lose one to rounding.
    static constexpr double Slack = 1e-6;

    static bool HasLostItsObject(Routine::Coroutine coroutine) {
        const Ref<Object>& self = coroutine.promise().self;
        return self.WasSet() && !self.IsInMemory();
    }

    void Pop() {
        stack.back().destroy();
        stack.pop_back();
    }

    void Return() {
        // Both are copied out first, since `Pop` destroys the promise that holds them.
        const std::exception_ptr error = stack.back().promise().error;
        const Ref<Object> self = stack.back().promise().self;
        Pop();
        if (!stack.empty()) {
            // Rethrown by `await_resume` when `Step` resumes this routine; null after a normal
            // end.
            stack.back().promise().error = error;
            return;
        }
        over = true;
        if (error) Guarded(self ? self.Get() : owner.Get(), [&] { std::rethrow_exception(error); });
    }

    void Fail(const std::exception& error) {
        over = true;
        Log::Exception(owner.Get(), error);
    }

    void BeginWait(Wait& wait) {
        waitFrame = Time::FrameCount();
        // Turns the duration into a deadline: 2 seconds begun at 10 become 12.
        if (wait.kind == Wait::Kind::RealSeconds) wait.seconds += Time::RealNow();
    }

    bool IsWaitOver(Wait& wait, Phase phase) const {
        // Comes before the frame check, so a wait for the end of the frame can end in the frame it
        // began.
        if (phase == Phase::EndOfFrame) return wait.kind == Wait::Kind::EndOfFrame;
        if (waitFrame == Time::FrameCount()) return false;
        switch (wait.kind) {
        case Wait::Kind::Frame: return true;
        // Counts down: 0.05 seconds at 0.02 a frame leaves 0.03, 0.01, then -0.01, and ends in the
        // third frame.
        case Wait::Kind::Seconds: return !((wait.seconds -= Time::DeltaTime()) > Slack);
        case Wait::Kind::RealSeconds: return Time::RealNow() + Slack >= wait.seconds;
        case Wait::Kind::Until: return wait.condition();
        case Wait::Kind::EndOfFrame: return false;
        }
        return false;
    }
};

namespace {

class RoutineScheduler : public Object {
public:
    RoutineScheduler() {
        Frame::On(Phase::Routines).Add(this, [this] { Poll(Phase::Routines); });
        Frame::On(Phase::EndOfFrame).Add(this, [this] { Poll(Phase::EndOfFrame); });
        // Runs are erased here and not while polling, which goes by index.
        Frame::On(Phase::Sweep).Add(this, [this] { std::erase_if(runs, [](const auto& run) { return run->over; }); });
    }

    /// Nothing of it has run yet when it returns.
    std::shared_ptr<RoutineRun> Add(Routine routine, Object* owner) {
        return runs.emplace_back(std::make_shared<RoutineRun>(std::move(routine), owner));
    }

private:
    void Poll(Phase phase) {
        // The count is taken once, so runs added meanwhile wait for the next poll. An index stays
        // valid when such an addition moves the vector's storage.
        for (std::size_t index = 0, count = runs.size(); index < count; ++index) runs[index]->Poll(phase);
    }

    std::vector<std::shared_ptr<RoutineRun>> runs;
};

Routine IECallLater(float seconds, Delegate<> call) {
    co_await WaitRealSeconds(seconds);
    call();
}

} // namespace

Routine::Suspension Routine::promise_type::await_transform(Wait next) {
    wait = std::move(next);
    return {{}, *this};
}

Routine::Suspension Routine::promise_type::await_transform(Routine inner) {
    nested = inner.Release();
    return {{}, *this};
}

Routine::Suspension Routine::promise_type::await_transform(const RoutineHandle& other) {
    // As a `WaitUntil`, this takes until the next frame even if the other routine is already over.
    return await_transform(WaitUntil([other] { return !other.IsRunning(); }));
}

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->over;
}

void RoutineHandle::Stop() const {
    // Only sets the flag: the routine may be the one now executing, and its frame must not be
    // destroyed under it.
    if (const auto started = run.lock()) started->over = true;
}

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!GetSceneObject().ActiveInHierarchy() || IsDestroyed()) {
        Log::Warning("{} is not active, so it cannot start a routine", ToString());
        return {};
    }
    const auto run = Service<RoutineScheduler>().Add(std::move(routine), this);
    // Forgets ended routines, so the list does not grow with every start.
    std::erase_if(routines, [](const RoutineHandle& each) { return !each.IsRunning(); });
    routines.emplace_back(run); // before the first step, which may switch this object off
    run->Step();
    return RoutineHandle(run);
}

RoutineHandle StartDetachedRoutine(Routine routine) {
    const auto run = Service<RoutineScheduler>().Add(std::move(routine), nullptr);
    run->Step();
    return RoutineHandle(run);
}

RoutineHandle CallAfterRealSeconds(float seconds, Delegate<> call) {
    // The first step runs inside this call and reaches the wait, so the time counts from now.
    return StartDetachedRoutine(IECallLater(seconds, std::move(call)));
}

} // namespace Engine

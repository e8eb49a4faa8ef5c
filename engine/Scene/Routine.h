#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "engine/Core/Ref.h"
#include "engine/Core/Signal.h"

namespace Engine {

class Behaviour;
struct RoutineRun;

/// What a routine is waiting for. Every wait lasts at least until the next frame's routine phase, except the one for
/// the end of the frame.
struct Wait {
    enum class Kind { Frame, Seconds, RealSeconds, Until, EndOfFrame };

    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

inline Wait NextFrame() {
    return {};
}
inline Wait WaitSeconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}
inline Wait WaitRealSeconds(float seconds) {
    return {Wait::Kind::RealSeconds, seconds};
}
inline Wait WaitEndOfFrame() {
    return {Wait::Kind::EndOfFrame};
}

/// Tested once a frame, from the next frame on.
inline Wait WaitUntil(std::function<bool()> condition) {
    return {Wait::Kind::Until, 0, std::move(condition)};
}

/// A routine that has been started. Stopping one that is empty or over does nothing.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;

    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RoutineRun> run;
};

/// A resumable routine. It can `co_await` a `Wait`, another `Routine` (which runs in its place, at once) or a
/// `RoutineHandle`. It takes its arguments by value, holds `Ref`s across waits, and is never a lambda that captures.
/// A routine that is a method keeps its object alive, or ends if that is a scene's and has been freed.
class [[nodiscard]] Routine {
public:
    struct promise_type; // NOLINT(readability-identifier-naming): the name coroutines look for
    using Coroutine = std::coroutine_handle<promise_type>;

    /// Suspends the awaiting routine; the scheduler does the rest.
    struct Suspension : std::suspend_always {
        promise_type& promise;

        /// An exception that ended a nested routine goes on in the one that awaited it.
        void await_resume() const {
            if (promise.error) std::rethrow_exception(std::exchange(promise.error, nullptr));
        }
    };

    struct promise_type {
        promise_type() = default;

        template <std::derived_from<Object> Self, class... Args>
        explicit promise_type(const Self& object, const Args&...) : self(Detail::ToObject(&object)) {}

        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        Suspension await_transform(Wait next);
        Suspension await_transform(Routine inner);
        Suspension await_transform(const RoutineHandle& other);

        Ref<Object> self;
        Wait wait;
        Coroutine nested;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : coroutine(std::exchange(other.coroutine, nullptr)) {}
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    Coroutine Release() { return std::exchange(coroutine, nullptr); }

private:
    explicit Routine(Coroutine made) : coroutine(made) {}

    Coroutine coroutine;
};

/// Starts a routine that belongs to no behaviour, and so outlasts scenes. Its first step runs inside the call.
RoutineHandle StartDetachedRoutine(Routine routine);

/// Makes the call after some real time, whatever happens to scenes and the time scale meanwhile.
RoutineHandle CallAfterRealSeconds(float seconds, Delegate<> call);

} // namespace Engine

/*
 * Drives one frame: it advances the clock, raises the signal of each phase in enum order, then
 * frees doomed objects. The signals, posted calls and quit flag live in one Loop service;
 * requesting a quit only sets the flag, and the frame runs on.
 */
#include "engine/Core/Frame.h"

#include <array>
#include <utility>

#include "engine/Core/Service.h"
#include "engine/Core/Time.h"

namespace Engine::Frame {

namespace {

constexpr auto PhaseCount = static_cast<std::size_t>(Phase::Count);

struct Loop {
    std::array<Signal<>, PhaseCount> phases;
    Signal<bool> onFocus;
    Signal<> onQuit;
    Signal<> posted;
    bool quitRequested = false;
};

} // namespace

Signal<>& On(Phase phase) {
    return Service<Loop>().phases.at(static_cast<std::size_t>(phase));
}

Signal<bool>& OnFocus() {
    return Service<Loop>().onFocus;
}

Signal<>& OnQuit() {
    return Service<Loop>().onQuit;
}

void Post(Delegate<> call) {
    Service<Loop>().posted.Add(std::move(call));
}

void RequestQuit() {
    Service<Loop>().quitRequested = true;
}

bool IsQuitRequested() {
    return Service<Loop>().quitRequested;
}

void Run(double realSeconds) {
    Time::BeginFrame(realSeconds);
    // Taken out before any phase runs, so a call that posts another leaves it for the next frame
    // instead of looping within this one.
    Signal<> due = std::exchange(Service<Loop>().posted, {});
    for (std::size_t index = 0; index < PhaseCount; ++index) {
        const auto phase = static_cast<Phase>(index);
        // Posted calls run ahead of the phase's own subscribers.
        if (phase == Phase::Loading) std::exchange(due, {}).InvokeGuarded();
        if (phase == Phase::Fixed) {
            while (Time::BeginFixedStep()) On(phase).InvokeGuarded();
        } else {
            On(phase).InvokeGuarded();
        }
    }
    Lifetime::FreeDoomed();
}

} // namespace Engine::Frame

/*
 * Holds the clocks in one service and moves them on in `BeginFrame`. The frame loop then calls
 * `BeginFixedStep` until it returns false, which pays off game time in fixed steps and sets
 * `DeltaTime` back to the frame's own length.
 */
#include "engine/Core/Time.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/Core/Service.h"

namespace Engine::Time {

namespace {

struct Clocks {
    double game = 0;
    double unscaled = 0;
    double real = 0;
    double sceneLoad = 0;
    double fixedDebt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    bool inFixedStep = false;
    std::int64_t frame = 0;
    // The calendar time at which `real` was 0; while unset, the system clock is read.
    std::optional<double> utcAtStart;
};

Clocks& TheClocks() {
    return Service<Clocks>();
}

} // namespace

float DeltaTime() {
    const Clocks& clocks = TheClocks();
    return clocks.inFixedStep ? FixedDeltaTime : clocks.delta;
}

float UnscaledDeltaTime() {
    return TheClocks().unscaledDelta;
}

float Now() {
    return static_cast<float>(TheClocks().game);
}

float UnscaledNow() {
    return static_cast<float>(TheClocks().unscaled);
}

float SinceSceneLoad() {
    return static_cast<float>(TheClocks().game - TheClocks().sceneLoad);
}

double RealNow() {
    return TheClocks().real;
}

float Scale() {
    return TheClocks().scale;
}

void SetScale(float scale) {
    TheClocks().scale = std::max(0.0f, scale);
}

std::int64_t FrameCount() {
    return TheClocks().frame;
}

double DeviceUtc() {
    if (const auto start = TheClocks().utcAtStart) return *start + RealNow();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void SetDeviceUtc(double seconds) {
    // Set to 1000 when `real` is 40, this stores 960, so at 50 `DeviceUtc` gives 1010.
    TheClocks().utcAtStart = seconds - RealNow();
}

void Skip(float seconds) {
    // Adds nothing to `fixedDebt`, so no fixed steps follow from a skip.
    TheClocks().game += seconds;
}

void BeginFrame(double realSeconds) {
    Clocks& clocks = TheClocks();
    ++clocks.frame;
    // A frame of 0.5 s counts as a third of a second here, while `real` below gains the full 0.5.
    clocks.unscaledDelta = std::min(static_cast<float>(realSeconds), MaxDeltaTime);
    clocks.delta = clocks.unscaledDelta * clocks.scale;
    clocks.real += realSeconds;
    clocks.unscaled += clocks.unscaledDelta;
    clocks.game += clocks.delta;
    clocks.fixedDebt += clocks.delta;
}

bool BeginFixedStep() {
    Clocks& clocks = TheClocks();
    clocks.inFixedStep = clocks.fixedDebt >= FixedDeltaTime;
    // What is left carries over: a debt of 0.05 pays for two steps and leaves about 0.01 for the
    // next frame.
    if (clocks.inFixedStep) clocks.fixedDebt -= FixedDeltaTime;
    return clocks.inFixedStep;
}

void MarkSceneLoad() {
    TheClocks().sceneLoad = TheClocks().game;
}

} // namespace Engine::Time

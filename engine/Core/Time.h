#pragma once

#include <cstdint>

/// The engine's clocks, in seconds. All are sampled when a frame begins and start at 0 with the engine.
namespace Engine::Time {

/// The length of a fixed step.
inline constexpr float FixedDeltaTime = 0.02f;

/// Game time never advances by more than this in one frame, however long the frame took.
inline constexpr float MaxDeltaTime = 1.0f / 3.0f;

/// Game time since the last frame; inside a fixed step, that step's length. It is 0 at a scale of 0.
float DeltaTime();
float UnscaledDeltaTime();

/// Game time, which follows the scale and runs on across scenes.
float Now();
float UnscaledNow();
float SinceSceneLoad();

/// Time since the start, with nothing scaled and no long frame cut short.
double RealNow();

float Scale();
void SetScale(float scale);

std::int64_t FrameCount();

/// The device's calendar clock, in seconds since 1970 UTC. The player can set it to anything.
double DeviceUtc();

/// Replaces the device's calendar clock by one that starts at `seconds` and follows `RealNow`.
void SetDeviceUtc(double seconds);

/// Moves game time forward without running any frame.
void Skip(float seconds);

/// For the frame loop and the scenes.
void BeginFrame(double realSeconds);
bool BeginFixedStep();
void MarkSceneLoad();

} // namespace Engine::Time

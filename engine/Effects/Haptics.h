#pragma once

#include "engine/Core/Signal.h"

/// Vibration of the device in the player's hands.
namespace Engine::Haptics {

bool Enabled();
void SetEnabled(bool enabled);

/// `strength` is from 0 to 1. Does nothing while haptics are off.
void Vibrate(float strength, float seconds);

/// Where a platform that has a motor listens, for the strength and the seconds.
Signal<float, float>& OnVibrate();

} // namespace Engine::Haptics

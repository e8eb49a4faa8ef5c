#pragma once

#include <cstdint>

namespace Engine {

/// Plays the engine's mixer through the machine's loudspeakers for as long as it lives, which is within the life of
/// the `Runtime`. Where there are none, the game is silent.
class AudioDevice {
public:
    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool IsOpen() const { return device != 0; }

private:
    bool driverStarted = false;
    std::uint32_t device = 0;
};

} // namespace Engine

/*
 * Opens the default sound output and lets its callback pull frames from the engine's shared mixer
 * until the object is destroyed. If SDL's audio or the device does not start, it logs the reason
 * and leaves listening off.
 */
#include "engine/Audio/AudioDevice.h"

#include <SDL.h>

#include "engine/Audio/Audio.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

/// About 23 ms: a hit is heard as it is seen, and a busy machine still keeps up.
constexpr Uint16 BufferFrames = 1024;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<StereoFrame*>(buffer), bytes / sizeof(StereoFrame)});
}

} // namespace

AudioDevice::AudioDevice() : driverStarted(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    const SDL_AudioSpec format{.freq = SampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = BufferFrames,
                               .callback = FillBuffer,
                               .userdata = &Audio::GetMixer()};
    // With no format changes allowed, SDL converts for the hardware itself, so FillBuffer can
    // count on stereo floats.
    if (driverStarted) device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (!IsOpen()) {
        Log::Info("[Audio] There is no sound device, so the game is silent: {}", SDL_GetError());
        return;
    }
    // A device opens paused, so listening is on before the first callback runs.
    Audio::SetListening(true);
    SDL_PauseAudioDevice(device, 0);
}

AudioDevice::~AudioDevice() {
    if (IsOpen()) {
        // Once the device is closed, SDL calls FillBuffer no more.
        SDL_CloseAudioDevice(device);
        Audio::SetListening(false);
    }
    if (driverStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace Engine

#include "engine/Audio/Audio.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(AudioTrack, Effects, Music, Interface);

namespace {

struct AudioOutput {
    Mixer mixer;
    bool listening = false;
};

} // namespace

Mixer& Audio::GetMixer() {
    return Service<AudioOutput>().mixer;
}

VoiceId Audio::Play(AudioClip& clip, const Playback& playback) {
    return Service<AudioOutput>().listening ? GetMixer().Play(clip.RequestSamples(), &clip, playback) : 0;
}

void Audio::SetListening(bool listening) {
    Service<AudioOutput>().listening = listening;
}

} // namespace Engine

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
    if (!Service<AudioOutput>().listening) return 0;
    Mixer& mixer = GetMixer();
    // A piece of music is large: the next one is made once the one before has faded, never beside it.
    if (playback.track == AudioTrack::Music && playback.loop)
        return mixer.Play(clip.RequestSamples([&mixer] { mixer.AwaitMusicFaded(); }), &clip, playback);
    return mixer.Play(clip.RequestSamples(), &clip, playback);
}

void Audio::SetListening(bool listening) {
    Service<AudioOutput>().listening = listening;
}

} // namespace Engine

#pragma once

#include "engine/Audio/Mixer.h"

namespace Engine {

class AudioClip;

namespace Audio {

/// The running engine's mixer, where tracks are muted and voices stopped.
Mixer& GetMixer();

/// Starts a clip. While nothing listens to the mixer this makes no samples, and gives no voice. A piece of music (a
/// loop on the music track) is made once any piece stopped before it has faded out.
VoiceId Play(AudioClip& clip, const Playback& playback = {});

inline void SetMuted(AudioTrack track, bool muted) {
    GetMixer().SetMuted(track, muted);
}

inline bool IsMuted(AudioTrack track) {
    return GetMixer().IsMuted(track);
}

/// Says whether something takes the mixer's output: the sound device, or a test.
void SetListening(bool listening);

} // namespace Audio

} // namespace Engine

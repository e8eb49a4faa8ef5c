#pragma once

#include "engine/Audio/Mixer.h"
#include "engine/Scene/Component.h"

namespace Engine {

class AudioClip;

/// Plays a clip for as long as it is enabled, round and round if the clip is a loop. It keeps time by the engine's
/// unscaled clock, so it behaves the same with no sound device.
class AudioSource : public Component {
public:
    /// From the start, or from where it was paused.
    void Play();
    void Pause();
    void Stop();
    bool IsPlaying() const;

    /// Plays another clip once on this source's track, over whatever it is playing. Null plays nothing.
    void PlayOneShot(AudioClip* sound);

    AudioClip* Clip() const { return clip.Get(); }

    /// A source that is playing goes over to the new clip; music fades out, and the next piece in once it is made.
    void SetClip(AudioClip* newClip);

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    DESCRIBED(AudioSource);

    enum class State { Stopped, Playing, Paused };

    Ref<AudioClip> clip;
    AudioTrack track = AudioTrack::Effects;
    float volume = 1;
    bool playOnEnable = true;

    State state = State::Stopped;
    VoiceId voice = 0;
    float endTime = 0; ///< Unscaled.
    float pauseTime = 0;
};

} // namespace Engine

#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Velmora::inline Common {

/// Keeps a source playing while game time runs, and paused while it does not.
class AudioMuteOnPause : public BaseMono {
public:
    AudioMuteOnPause() { tick = true; }

    void Tick() override;

private:
    DESCRIBED(AudioMuteOnPause);

    Ref<AudioSource> audioSource;
};

/// Plays one of its clips, chosen at random.
class PlayAudioRandom : public BaseMono {
public:
    void Initialize() override;
    void PlayOneShot();
    void Validate(Validation& check) const override;

private:
    DESCRIBED(PlayAudioRandom);

    Ref<AudioSource> audioSource;
    std::vector<Ref<AudioClip>> audioClips;
    bool playOneTime = false;
    bool playOnEnable = false; ///< When it is initialised, which for a pooled object is at each spawn.
    bool played = false;
};

} // namespace Velmora::inline Common

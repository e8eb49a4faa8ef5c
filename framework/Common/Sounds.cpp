/*
 * Ties sound to game time and to chance: one component polls the time scale at each tick, the
 * other plays a random clip on request or when initialised.
 */
#include "framework/Common/Sounds.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline Common {

ENGINE_TYPE(AudioMuteOnPause, BaseMono) {
    FIELD(audioSource);
}

ENGINE_TYPE(PlayAudioRandom, BaseMono) {
    FIELD(audioSource).Required();
    FIELD(audioClips);
    FIELD(playOneTime);
    FIELD(playOnEnable);
    METHOD(PlayOneShot);
}

void AudioMuteOnPause::Tick() {
    if (!audioSource || !audioSource->Enabled()) return;
    const bool running = Time::Scale() > 0;
    // Acts only when the two disagree. A source that has ended by itself while time runs counts as
    // not playing, so it is started again.
    if (running == audioSource->IsPlaying()) return;
    running ? audioSource->Play() : audioSource->Pause();
}

void PlayAudioRandom::Initialize() {
    if (playOnEnable) PlayOneShot();
}

void PlayAudioRandom::PlayOneShot() {
    // The exchange records every call, even with the limit off. The first call finds false and
    // plays; with the limit on, later ones find true and return.
    if (std::exchange(played, true) && playOneTime) return;
    audioSource->PlayOneShot(audioClips.at(EngineRandom().Range(0, static_cast<int>(audioClips.size()))).Get());
}

void PlayAudioRandom::Validate(Validation& check) const {
    check.Require(!audioClips.empty(), "audioClips", "needs a clip");
}

} // namespace Velmora::inline Common

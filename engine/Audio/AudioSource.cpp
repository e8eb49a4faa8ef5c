/*
 * Drives one mixer voice from a component and works out from the clock, not from the mixer,
 * whether the clip is still playing. Play, Pause and Stop move between three states, and changing
 * the clip or disabling the component goes through Stop.
 */
#include "engine/Audio/AudioSource.h"

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(AudioSource, Component) {
    FIELD(clip);
    FIELD(track);
    FIELD(volume);
    FIELD(playOnEnable);
    METHOD(Play);
    METHOD(Pause);
    METHOD(Stop);
    METHOD(PlayOneShot);
    METHOD(SetClip);
    type.Shorthand("clip");
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    if (state == State::Paused) {
        Audio::GetMixer().SetPaused(voice, false);
        // The end moves by the time spent paused: a clip due to end at 10, paused at 4 and resumed
        // at 7, ends at 13.
        endTime += Time::UnscaledNow() - pauseTime;
    } else {
        Stop();
        voice = Audio::Play(*clip, {.track = track, .volume = volume, .loop = clip->loop});
        endTime = clip->loop ? Infinity : Time::UnscaledNow() + clip->Length();
    }
    state = State::Playing;
}

void AudioSource::Pause() {
    if (!IsPlaying()) return;
    Audio::GetMixer().SetPaused(voice, true);
    pauseTime = Time::UnscaledNow();
    state = State::Paused;
}

void AudioSource::Stop() {
    // Clearing the id as it is handed over keeps a second Stop from reaching the mixer.
    if (voice) Audio::GetMixer().Stop(std::exchange(voice, 0));
    state = State::Stopped;
}

bool AudioSource::IsPlaying() const {
    return state == State::Playing && Time::UnscaledNow() < endTime;
}

void AudioSource::PlayOneShot(AudioClip* sound) {
    if (sound && IsActiveAndEnabled()) Audio::Play(*sound, {.track = track, .volume = volume});
}

void AudioSource::SetClip(AudioClip* newClip) {
    if (clip == newClip) return;
    // This is read before Stop resets the state. A paused source counts as not playing, so it
    // stays stopped with its new clip.
    const bool wasPlaying = IsPlaying();
    Stop();
    clip = newClip;
    if (wasPlaying) Play();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

} // namespace Engine

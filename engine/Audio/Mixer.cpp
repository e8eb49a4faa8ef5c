/*
 * Keeps a list of voices under one mutex, which the game's thread changes and the device's thread
 * sums into its buffer. Orders only set flags: Mix ramps each voice's gain towards what its flags
 * ask for and marks it finished, and Play or AwaitMusicFaded later removes it. The voices stay in
 * the order they were started, which is how the oldest copy is found. The summed output passes
 * through a limiter whose state carries over from one buffer to the next.
 */
#include "engine/Audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace Engine {
namespace {

// The gain changes by this much a frame, so a full effect fade takes 0.02 * 44100 = 882 frames and
// a music fade 17640.
constexpr float EffectRampStep = 1 / (0.02f * SampleRate);
constexpr float MusicRampStep = 1 / (0.4f * SampleRate);
constexpr float LimiterCeiling = 0.95f;
constexpr float LimiterRecoveryStep = 1 / (0.5f * SampleRate);
/// Far beyond a fade, for a device whose thread has stopped calling.
constexpr std::chrono::seconds LongestFade{2};

} // namespace

Mixer::~Mixer() {
    std::vector<Voice> leaving;
    {
        const std::scoped_lock lock(mutex);
        closing = true;
        // The swapped voices die with the local vector, after the lock is released, so freeing
        // samples does not hold up Mix.
        leaving.swap(voices);
    }
    voiceFinished.notify_all();
}

VoiceId Mixer::Play(std::shared_future<PackedSamples> samples, const void* clip, const Playback& playback) {
    const std::scoped_lock lock(mutex);
    // Dropped here, so that the device's thread never frees memory.
    std::erase_if(voices, [](const Voice& voice) { return voice.finished; });
    const auto isCopy = [&](const Voice& voice) {
        return voice.clip == clip && !voice.stopping && !voice.playback.loop;
    };
    // The first match is the oldest copy. It is only marked to fade, so for a moment it overlaps
    // the new one; marked copies no longer count towards the limit.
    if (std::ranges::count_if(voices, isCopy) >= MaxCopies) std::ranges::find_if(voices, isCopy)->stopping = true;

    Voice& voice =
        voices.emplace_back(Voice{.id = ++lastId, .clip = clip, .samples = std::move(samples), .playback = playback});
    // A pitch above zero keeps the position moving forward, so a sound that is not a loop reaches
    // its end.
    voice.playback.pitch = std::clamp(playback.pitch, 0.1f, 8.f);
    // A loop does not begin in silence as other sounds do, so it is faded in.
    if (!playback.loop && !mutedTracks[static_cast<size_t>(playback.track)]) voice.gain = 1;
    return voice.id;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(mutex);
    // Ids count up from 1 and are not reused, so 0 or the id of a voice already removed matches
    // nothing.
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->stopping = true;
}

void Mixer::SetPaused(VoiceId id, bool paused) {
    const std::scoped_lock lock(mutex);
    if (const auto voice = std::ranges::find(voices, id, &Voice::id); voice != voices.end()) voice->paused = paused;
}

void Mixer::SetMuted(AudioTrack track, bool muted) {
    const std::scoped_lock lock(mutex);
    mutedTracks[static_cast<size_t>(track)] = muted;
}

bool Mixer::IsMuted(AudioTrack track) const {
    const std::scoped_lock lock(mutex);
    return mutedTracks[static_cast<size_t>(track)];
}

bool Mixer::IsFadingMusic(const Voice& voice) {
    return voice.playback.track == AudioTrack::Music && voice.stopping && !voice.finished;
}

bool Mixer::IsMusicFading() const {
    const std::scoped_lock lock(mutex);
    return std::ranges::any_of(voices, IsFadingMusic);
}

void Mixer::AwaitMusicFaded() {
    std::vector<Voice> faded;
    {
        std::unique_lock lock(mutex);
        voiceFinished.wait_for(lock, LongestFade,
                               [&] { return closing || std::ranges::none_of(voices, IsFadingMusic); });
        // The partition must be stable, because Play takes the first matching voice for the
        // oldest.
        const auto kept = std::ranges::stable_partition(voices, [](const Voice& voice) { return !voice.finished; });
        std::ranges::move(kept, std::back_inserter(faded));
        voices.erase(kept.begin(), kept.end());
    }
    // The samples are let go here, outside the lock, for the device's thread never to wait on their freeing.
}

void Mixer::Mix(std::span<StereoFrame> output) {
    std::ranges::fill(output, StereoFrame{});
    bool finishedAny = false;
    {
        const std::scoped_lock lock(mutex);
        for (Voice& voice : voices) {
            // A zero wait only asks whether the samples are made. A voice still waiting for them
            // is passed over without moving its position, so it later starts from its beginning.
            if (voice.finished || voice.samples.wait_for(std::chrono::seconds(0)) == std::future_status::timeout)
                continue;
            Add(voice, output);
            finishedAny |= voice.finished;
        }
        Limit(output);
    }
    if (finishedAny) voiceFinished.notify_all();
}

// Adds one voice to the output, reading between frames to follow its pitch. A paused voice holds
// its place once its gain reaches 0, while one on a muted track goes on silently and so keeps
// time.
void Mixer::Add(Voice& voice, std::span<StereoFrame> output) const {
    const PackedSamples& samples = voice.samples.get();
    const Playback& playback = voice.playback;
    const bool halting = voice.paused || voice.stopping;
    const float target = halting || mutedTracks[static_cast<size_t>(playback.track)] ? 0 : 1;
    const float ramp = playback.track == AudioTrack::Music ? MusicRampStep : EffectRampStep;
    const auto length = static_cast<double>(samples.size());
    for (StereoFrame& frame : output) {
        // The fraction survives the wrap: in a loop of 100 frames, position 100.5 becomes 0.5. An
        // empty loop skips this and finishes at once.
        if (playback.loop && length > 0) voice.position = std::fmod(voice.position, length);
        voice.finished = voice.position >= length || (voice.stopping && voice.gain == 0);
        if (voice.finished || (halting && voice.gain == 0)) return;

        const auto index = static_cast<size_t>(voice.position);
        const auto between = static_cast<float>(voice.position - static_cast<double>(index));
        const PackedFrame& from = samples[index];
        // Past the last frame it blends towards frame 0, which joins the two ends of a loop.
        const PackedFrame& to = samples[index + 1 < samples.size() ? index + 1 : 0];
        // The clamp makes the last step land exactly on the target, which the tests for a gain of
        // 0 rely on.
        voice.gain += std::clamp(target - voice.gain, -ramp, ramp);
        frame.left += std::lerp(from.Left(), to.Left(), between) * voice.gain * playback.volume;
        frame.right += std::lerp(from.Right(), to.Right(), between) * voice.gain * playback.volume;
        voice.position += playback.pitch;
    }
}

/// A crowded fight is turned down at once and brought back slowly, instead of being clipped.
void Mixer::Limit(std::span<StereoFrame> output) {
    for (StereoFrame& frame : output) {
        const float level = std::max({std::abs(frame.left), std::abs(frame.right), LimiterCeiling});
        // A peak of 1.9 pulls headroom to 0.5 on that very frame, giving 0.95. Recovery adds
        // 1/22050 a frame, so the way back from 0.5 to 1 takes a quarter of a second.
        headroom = std::min(headroom + LimiterRecoveryStep, LimiterCeiling / level);
        frame = {frame.left * headroom, frame.right * headroom};
    }
}

} // namespace Engine

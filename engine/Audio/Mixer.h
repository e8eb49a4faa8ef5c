#pragma once

#include "engine/Audio/Synthesiser.h"

#include <array>
#include <condition_variable>
#include <cstdint>
#include <future>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

enum class AudioTrack { Effects, Music, Interface };

/// How a clip is played.
struct Playback {
    AudioTrack track = AudioTrack::Effects;
    float volume = 1;
    float pitch = 1; ///< Speed, too: 2 is an octave up and half as long.
    bool loop = false;
};

/// Names a sound while it plays; 0 names none.
using VoiceId = std::uint64_t;

/// Sums the playing sounds. The game's thread gives the orders and the sound device's thread calls `Mix`.
/// Every change of level is a short ramp, so that stopping, pausing and muting never click.
class Mixer {
public:
    /// Copies of one sound that are heard at once; a further one replaces the oldest.
    static constexpr int MaxCopies = 4;

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    /// Wakes whatever waits for music to fade before the voices are let go.
    ~Mixer();

    /// The sound begins as soon as its samples are made.
    VoiceId Play(std::shared_future<PackedSamples> samples, const void* clip, const Playback& playback);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetMuted(AudioTrack track, bool muted);
    bool IsMuted(AudioTrack track) const;

    /// Whether a piece of music that was stopped is still fading out.
    bool IsMusicFading() const;
    /// Waits, on a thread other than the device's, until no stopped piece of music is heard any more, and lets go of
    /// the pieces that have faded, so that the next piece is made in the memory that they held. Gives up after a
    /// while should the device's thread stand still.
    void AwaitMusicFaded();

    /// Overwrites `output` with the next frames, held within -1 to 1.
    void Mix(std::span<StereoFrame> output);

private:
    struct Voice {
        VoiceId id = 0;
        const void* clip = nullptr;
        std::shared_future<PackedSamples> samples;
        Playback playback;
        double position = 0;
        float gain = 0;
        bool paused = false;
        bool stopping = false;
        bool finished = false;
    };

    void Add(Voice& voice, std::span<StereoFrame> output) const;
    void Limit(std::span<StereoFrame> output);
    static bool IsFadingMusic(const Voice& voice);

    mutable std::mutex mutex;
    std::condition_variable voiceFinished;
    std::vector<Voice> voices;
    std::array<bool, 3> mutedTracks{};
    VoiceId lastId = 0;
    float headroom = 1;
    bool closing = false;
};

} // namespace Engine

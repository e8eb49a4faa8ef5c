#pragma once

#include "engine/Audio/Synthesiser.h"

#include <array>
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

    /// The sound begins as soon as its samples are made.
    VoiceId Play(std::shared_future<PackedSamples> samples, const void* clip, const Playback& playback);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetMuted(AudioTrack track, bool muted);
    bool IsMuted(AudioTrack track) const;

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

    mutable std::mutex mutex;
    std::vector<Voice> voices;
    std::array<bool, 3> mutedTracks{};
    VoiceId lastId = 0;
    float headroom = 1;
};

} // namespace Engine

#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// Frames a second of all sound in the engine.
inline constexpr int SampleRate = 44100;

struct StereoFrame {
    float left = 0;
    float right = 0;
};

using Samples = std::vector<StereoFrame>;

/// A frame as it is kept to be played, in half the memory. A minute of music is 10 MB.
struct PackedFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;

    static constexpr float Full = 32767;
    float Left() const { return left / Full; }
    float Right() const { return right / Full; }
};

struct SoundRecipe;

/// Packed frames in memory of their own, so that they can be rounded in the very place where they were mixed. A piece
/// of music is mapped apart from the heap: what it no longer needs goes back to the system at once, where the heap
/// would keep it for whatever is asked for next.
class PackedSamples {
public:
    PackedSamples() = default;
    explicit PackedSamples(std::size_t count);

    std::size_t size() const { return count; }
    bool empty() const { return count == 0; }
    PackedFrame& operator[](std::size_t i) { return Frames()[i]; }
    const PackedFrame& operator[](std::size_t i) const { return Frames()[i]; }
    const PackedFrame* begin() const { return Frames(); }
    const PackedFrame* end() const { return Frames() + count; }

    /// The memory that the frames take, whole pages where they are mapped.
    std::size_t HeldBytes() const;

private:
    friend PackedSamples SynthesisePacked(const SoundRecipe& recipe);

    /// Frees memory from the heap, or unmaps the bytes that were mapped.
    struct Release {
        std::size_t mapped; ///< 0 for memory from the heap
        void operator()(void* memory) const;
    };

    PackedSamples(void* memory, std::size_t frames, std::size_t mapped)
        : memory(memory, Release{mapped}), count(frames) {}
    PackedFrame* Frames() const { return static_cast<PackedFrame*>(memory.get()); }

    std::unique_ptr<void, Release> memory;
    std::size_t count = 0;
};

enum class Waveform { Sine, Triangle, Saw, Square, Noise, Pluck, Bell };

/// One instrument of a sound and what it plays: a single tone, or a line of `notes`.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float volume = 1;      ///< Relative to the other layers.
    float pan = 0;         ///< -1 left to 1 right.
    float delay = 0;       ///< Seconds before the layer begins.
    float length = 0.2f;   ///< Seconds for which a single tone or a beat is held.
    std::string notes;     ///< See `Score`.
    float pitch = 440;     ///< Hz of a single tone or a beat.
    float slide = 0;       ///< Semitones that the pitch moves while held, quickly at first.
    float vibrato = 0;     ///< Depth in semitones.
    float vibratoRate = 5; ///< Hz.
    float detune = 0;      ///< Semitones between two copies of the wave, which thicken it; 0 for one.
    float attack = 0.004f; ///< Seconds to full level.
    float decay = 0;       ///< Seconds in which the level falls to a tenth; 0 holds it.
    float release = 0.04f; ///< Seconds of fade once no longer held.
    float lowPass = 0;     ///< Hz above which the sound is cut; 0 for no cut.
    float highPass = 0;    ///< Hz below which the sound is cut; 0 for no cut.
    float sweep = 0;       ///< Octaves that both cuts move while held.
    float resonance = 0;   ///< 0 to 0.95: ringing at the low-pass cut.
};

/// All that is needed to make a sound's samples.
struct SoundRecipe {
    std::vector<SoundLayer> layers;
    float peak = 0.5f; ///< The loudest sample, 0 to 1.
    float tempo = 120; ///< Beats a minute; a step of a layer's notes is a quarter of a beat.
    float reverb = 0;  ///< 0 dry to 1 cavernous.
    /// Made to be played round and round: shorter lines repeat, and what rings past the end is heard at the start.
    bool loop = false;

    /// Seconds, worked out without making the samples.
    float Length() const;
    /// What keeps the recipe from being made; empty when nothing does.
    std::string Mistake() const;
};

/// Always the same samples for the same recipe, and none for one with a mistake. Safe on any thread.
Samples Synthesise(const SoundRecipe& recipe);

/// The same samples, packed. Each frame is rounded where it was mixed, so that a piece of music never needs room for
/// both its mix and its packed frames.
PackedSamples SynthesisePacked(const SoundRecipe& recipe);

/// Rounds each sample, held within -1 to 1, to the nearest of the packed steps.
PackedSamples Pack(const Samples& samples);

} // namespace Engine

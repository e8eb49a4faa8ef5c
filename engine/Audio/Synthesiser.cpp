/*
 * Renders a recipe into stereo frames: the notes of each layer become tones that are added to a
 * silent mix, followed by reverb, an end fade, folding of a loop's tail, and scaling to the peak.
 * The size of the mix is worked out beforehand from the same notes. Synthesise keeps the float
 * frames, while SynthesisePacked rounds them inside the mix's own memory and gives back what is
 * left over. Both ask Mistake first, because the steps after it rely on the ranges that it checks.
 */
#include "engine/Audio/Synthesiser.h"

#include "engine/Audio/Score.h"
#include "engine/Audio/Tone.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

namespace Engine {
namespace {

constexpr float LongestSound = 120;
/// Seconds that a sound with full reverb rings on.
constexpr float ReverbTail = 2;

size_t FramesIn(float seconds) {
    return static_cast<size_t>(std::lround(seconds * SampleRate));
}

float StepSeconds(const SoundRecipe& recipe) {
    // A step is a quarter of a beat: at tempo 120 it lasts 60 / 120 / 4 = 0.125 s.
    return 60 / recipe.tempo / 4;
}

struct TimedNote {
    float start, held, frequency, strength;
};

/// The layer's notes in seconds; in a loop its line is repeated to fill `loopSteps`.
std::vector<TimedNote> NotesOf(const SoundLayer& layer, float step, int loopSteps) {
    const Score score = Score::Parse(layer.notes);
    // Text with no steps, even one of bar lines alone, means a single tone at the layer's own
    // pitch and length.
    if (score.steps == 0) return {{layer.delay, layer.length, layer.pitch, 1}};
    std::vector<TimedNote> notes;
    // A 16-step line in a 64-step loop is laid down at 0, 16, 32 and 48. Outside a loop, loopSteps
    // is 0 and the line is played once.
    for (int offset = 0; offset < std::max(loopSteps, score.steps); offset += score.steps) {
        for (const Score::Note& note : score.notes) {
            const bool beat = note.frequency == 0;
            notes.push_back({layer.delay + static_cast<float>(offset + note.start) * step,
                             beat ? layer.length : static_cast<float>(note.steps) * step,
                             beat ? layer.pitch : note.frequency, note.strength});
        }
    }
    return notes;
}

/// The steps of a loop's longest line; 0 for a sound that is not a loop.
int LoopSteps(const SoundRecipe& recipe) {
    int steps = 0;
    if (recipe.loop)
        for (const SoundLayer& layer : recipe.layers) steps = std::max(steps, Score::Parse(layer.notes).steps);
    return steps;
}

/// Seconds until the last note and its echoes have died.
float RingingLength(const SoundRecipe& recipe) {
    float end = 0;
    const int loopSteps = LoopSteps(recipe);
    for (const SoundLayer& layer : recipe.layers)
        for (const TimedNote& note : NotesOf(layer, StepSeconds(recipe), loopSteps))
            end = std::max(end, note.start + note.held + layer.release);
    return end + ReverbTail * recipe.reverb;
}

/// The ringing length, or a loop's whole length where it falls silent before its end.
size_t MixedFrames(const SoundRecipe& recipe) {
    const size_t ringing = FramesIn(RingingLength(recipe));
    // WrapTail takes the loop's full length from the mix, so the mix must be at least that long
    // even if the line ends in rests.
    return recipe.loop ? std::max(ringing, FramesIn(recipe.Length())) : ringing;
}

void AddLayer(std::span<StereoFrame> mix, const SoundLayer& layer, const std::vector<TimedNote>& notes) {
    // Music repeats itself: each pitch and length is made once.
    std::map<std::pair<float, float>, std::vector<float>> tones;
    for (const TimedNote& note : notes) {
        // The map serves one layer only, so pitch and held time are enough of a key; strength and
        // pan are applied afterwards.
        std::vector<float>& tone = tones[{note.frequency, note.held}];
        if (tone.empty()) tone = RenderTone(layer, note.frequency, note.held);
        // The squares of the two pan gains add up to 2 at any pan, which keeps the power even: the
        // centre gives 1 and 1, hard right 0 and about 1.41. A pan outside -1 to 1 would take the
        // root of a negative number.
        const float left = layer.volume * note.strength * std::sqrt(1 - layer.pan);
        const float right = layer.volume * note.strength * std::sqrt(1 + layer.pan);
        const size_t start = FramesIn(note.start);
        for (size_t i = 0; i < tone.size() && start + i < mix.size(); ++i) {
            mix[start + i].left += tone[i] * left;
            mix[start + i].right += tone[i] * right;
        }
    }
}

/// Four echoes that feed one another, each a little duller every time round.
void AddReverb(std::span<StereoFrame> mix, float amount) {
    std::array lines{std::vector<float>(1289), std::vector<float>(1759), std::vector<float>(2371),
                     std::vector<float>(3109)};
    std::array<float, 4> echo{}, feedback{};
    for (size_t n = 0; n < lines.size(); ++n) {
        // The feedback is chosen so that an echo falls to a thousandth in ReverbTail * amount
        // seconds, the time that RingingLength allows for it. At full reverb the first line makes
        // 88200 / 1289, or about 68, trips, each keeping about 0.904 of the level.
        const float trips = ReverbTail * amount * SampleRate / static_cast<float>(lines[n].size());
        feedback[n] = std::pow(0.001f, 1 / trips);
    }
    for (size_t i = 0; i < mix.size(); ++i) {
        // The slot is read before it is overwritten below, so each line returns what was written
        // one whole line length ago. Moving only 0.45 of the way towards it is the low-pass that
        // dulls the echo.
        for (size_t n = 0; n < lines.size(); ++n) echo[n] += 0.45f * (lines[n][i % lines[n].size()] - echo[n]);
        // Taking half the sum from each echo mixes the four lines without adding energy, so the
        // feedback gains, all below 1, make the sound die away.
        const float shared = (echo[0] + echo[1] + echo[2] + echo[3]) / 2;
        // The tiny offset keeps a dying echo out of the denormal numbers, which are very slow.
        const float dry = (mix[i].left + mix[i].right) / 2 + 1e-15f;
        for (size_t n = 0; n < lines.size(); ++n)
            lines[n][i % lines[n].size()] = dry + (echo[n] - shared) * feedback[n];
        // Each side hears the difference of its own pair of lines, which gives width to echoes fed
        // from a mono signal.
        mix[i].left += 0.3f * amount * (echo[0] - echo[2]);
        mix[i].right += 0.3f * amount * (echo[1] - echo[3]);
    }
}

/// Gives the frames that are left.
std::span<StereoFrame> WrapTail(std::span<StereoFrame> mix, size_t length) {
    for (size_t i = length; i < mix.size(); ++i) {
        // With a length of 100, frame 130 is added to frame 30; a tail longer than the loop wraps
        // several times. Only frames past the length are read, so nothing is added twice.
        mix[i % length].left += mix[i].left;
        mix[i % length].right += mix[i].right;
    }
    return mix.first(length);
}

void FadeEnd(std::span<StereoFrame> mix) {
    const size_t frames = std::min(mix.size(), FramesIn(0.005f));
    for (size_t i = 0; i < frames; ++i) {
        // Counting back from the end, the very last frame gets gain 0, so the sound ends in
        // silence and not in a click.
        StereoFrame& frame = mix[mix.size() - 1 - i];
        const float gain = static_cast<float>(i) / static_cast<float>(frames);
        frame = {frame.left * gain, frame.right * gain};
    }
}

void ScaleToPeak(std::span<StereoFrame> mix, float peak) {
    // Starting just above zero keeps a silent mix from being divided by 0.
    float loudest = 1e-6f;
    for (const StereoFrame& frame : mix) loudest = std::max({loudest, std::abs(frame.left), std::abs(frame.right)});
    for (StereoFrame& frame : mix) frame = {frame.left * peak / loudest, frame.right * peak / loudest};
}

bool IsWithin(float value, float low, float high) {
    // NaN fails both comparisons, so it is refused along with values out of range.
    return value >= low && value <= high;
}

std::string MistakeIn(const SoundLayer& layer, int loopSteps) {
    const Score score = Score::Parse(layer.notes);
    if (!score.error.empty()) return score.error;
    // Repeats must end exactly with the loop: 12 steps do not fit 16. Outside a loop the remainder
    // of 0 is 0, so any line passes.
    if (score.steps > 0 && loopSteps % score.steps != 0)
        return fmt::format("its {} steps do not fit evenly into the loop's {}", score.steps, loopSteps);
    if (!IsWithin(layer.pitch, 1, 20000)) return "pitch must be from 1 to 20000";
    if (!IsWithin(layer.pan, -1, 1)) return "pan must be from -1 to 1";
    if (!IsWithin(layer.resonance, 0, 0.95f)) return "resonance must be from 0 to 0.95";
    if (!(layer.length > 0)) return "length must be above 0";
    for (const float seconds : {layer.delay, layer.length, layer.attack, layer.decay, layer.release})
        if (!IsWithin(seconds, 0, LongestSound)) return fmt::format("times must be from 0 to {} s", LongestSound);
    return {};
}

/// Mixes into silence of the ringing length, and gives the frames of the finished sound.
std::span<StereoFrame> Mix(const SoundRecipe& recipe, std::span<StereoFrame> mix) {
    const int loopSteps = LoopSteps(recipe);
    for (const SoundLayer& layer : recipe.layers) AddLayer(mix, layer, NotesOf(layer, StepSeconds(recipe), loopSteps));
    if (recipe.reverb > 0) AddReverb(mix, recipe.reverb);
    // The fade comes before the wrap, so the folded tail ends softly while the seam of the loop
    // keeps its level. Scaling comes last because folding can make frames louder.
    FadeEnd(mix);
    if (recipe.loop) mix = WrapTail(mix, FramesIn(recipe.Length()));
    ScaleToPeak(mix, recipe.peak);
    return mix;
}

/// A mix of this many bytes or more, a piece of music, is mapped apart from the heap.
constexpr size_t LeastMappedBytes = 1 << 20;

size_t WholePages(size_t bytes) {
    const auto page = static_cast<size_t>(sysconf(_SC_PAGESIZE));
    // Rounds up: with pages of 4096 bytes, 5000 bytes become 8192.
    return (bytes + page - 1) / page * page;
}

/// Fresh pages are zero, as a mix begins; null when the system has none to give.
void* MapZeroed(size_t bytes) {
    void* const memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

std::int16_t PackedStep(float value) {
    // The clamp keeps the rounded value within -32767 to 32767, which fits the 16 bits.
    return static_cast<std::int16_t>(std::lrint(std::clamp(value, -1.0f, 1.0f) * PackedFrame::Full));
}

} // namespace

float SoundRecipe::Length() const {
    const int loopSteps = LoopSteps(*this);
    // A loop lasts its longest line exactly, without the tail, which is folded back: 64 steps at
    // tempo 120 are 8 s.
    return loopSteps > 0 ? static_cast<float>(loopSteps) * StepSeconds(*this) : RingingLength(*this);
}

std::string SoundRecipe::Mistake() const {
    if (layers.empty()) return "a sound needs at least one layer";
    // Tempo is checked before anything divides by it, and the layers before Length adds up their
    // times at the end.
    if (!IsWithin(tempo, 10, 2000)) return "tempo must be from 10 to 2000";
    if (!IsWithin(peak, 0, 1) || !IsWithin(reverb, 0, 1)) return "peak and reverb must be from 0 to 1";
    const int loopSteps = LoopSteps(*this);
    if (loop && loopSteps == 0) return "a loop needs a layer with notes, which give it its length";
    for (size_t i = 0; i < layers.size(); ++i)
        if (const std::string mistake = MistakeIn(layers[i], loopSteps); !mistake.empty())
            return fmt::format("layer {}: {}", i + 1, mistake);
    return Length() > LongestSound ? fmt::format("a sound may last {} s at most", LongestSound) : "";
}

PackedSamples Pack(const Samples& samples) {
    PackedSamples packed(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i)
        packed[i] = {PackedStep(samples[i].left), PackedStep(samples[i].right)};
    return packed;
}

PackedSamples::PackedSamples(std::size_t frames)
    : memory(std::calloc(std::max<std::size_t>(frames, 1), sizeof(PackedFrame))), count(frames) {
    if (!memory) throw std::bad_alloc();
}

Samples Synthesise(const SoundRecipe& recipe) {
    if (!recipe.Mistake().empty()) return {};
    Samples mix(MixedFrames(recipe));
    // For a loop this cuts off the tail, which has by now been folded into the start.
    mix.resize(Mix(recipe, mix).size());
    return mix;
}

PackedSamples SynthesisePacked(const SoundRecipe& recipe) {
    if (!recipe.Mistake().empty()) return {};
    const size_t ringing = std::max<size_t>(MixedFrames(recipe), 1);
    const size_t mixBytes = ringing * sizeof(StereoFrame);
    // A mapped size of 0 marks heap memory from here on, for the deleter too. The limit of 1 MiB
    // is reached at 131072 mixed frames, about 3 s.
    const size_t mapped = mixBytes >= LeastMappedBytes ? WholePages(mixBytes) : 0;
    void* const memory = mapped > 0 ? MapZeroed(mapped) : std::calloc(ringing, sizeof(StereoFrame));
    if (!memory) throw std::bad_alloc();
    // The memory has an owner before mixing starts, so it is freed if an allocation in Mix throws.
    // The count stays 0 until the frames are packed.
    PackedSamples packed(memory, 0, mapped);
    const size_t frames = Mix(recipe, {static_cast<StereoFrame*>(memory), ringing}).size();
    // A packed frame takes half the room, so frame i is written over bytes that only frames up to i held.
    auto* const bytes = static_cast<std::byte*>(memory);
    // The order must run upwards: packed frame 3 lands on bytes 12 to 15, which held mixed frame
    // 1, already read by then.
    for (size_t i = 0; i < frames; ++i) {
        StereoFrame mixed;
        std::memcpy(&mixed, bytes + i * sizeof(StereoFrame), sizeof mixed);
        const PackedFrame rounded{PackedStep(mixed.left), PackedStep(mixed.right)};
        std::memcpy(bytes + i * sizeof(PackedFrame), &rounded, sizeof rounded);
    }
    const size_t packedBytes = std::max<size_t>(frames, 1) * sizeof(PackedFrame);
    if (mapped > 0) {
        const size_t kept = WholePages(packedBytes);
        // The deleter must learn the new size, or it would later unmap pages that are no longer
        // its own. If munmap fails, the old size stays and the whole range is released in the end.
        if (kept < mapped && munmap(bytes + kept, mapped - kept) == 0) packed.memory.get_deleter().mapped = kept;
    } else if (void* const smaller = std::realloc(memory, packedBytes)) {
        // Shrinking gives the rest back; should it fail, the larger block still holds the frames.
        (void)packed.memory.release();
        // The old pointer is let go first, because realloc has already dealt with that block and
        // reset would otherwise free it again.
        packed.memory.reset(smaller);
    }
    packed.count = frames;
    return packed;
}

std::size_t PackedSamples::HeldBytes() const {
    if (!memory) return 0;
    // The heap may hand out a larger block than was asked for, so its real size is queried.
    return memory.get_deleter().mapped > 0 ? memory.get_deleter().mapped : malloc_usable_size(memory.get());
}

void PackedSamples::Release::operator()(void* memory) const {
    // Mapped pages must go back through munmap and heap blocks through free; the size stored with
    // the pointer tells which it is.
    if (mapped > 0) {
        munmap(memory, mapped);
    } else {
        std::free(memory);
    }
}

} // namespace Engine

#include "engine/Audio/AudioClip.h"

#include <malloc.h>

#include "engine/Reflection/Describe.h"

namespace Engine {

namespace {

/// Made on a thread of its own, a sound leaves its working memory in what the allocator would keep for that thread
/// alone: megabytes for a piece of music.
PackedSamples Make(const SoundRecipe& recipe) {
    PackedSamples packed = SynthesisePacked(recipe);
#ifdef M_TRIM_THRESHOLD
    malloc_trim(0);
#endif
    return packed;
}

} // namespace

ENGINE_ENUM(Waveform, Sine, Triangle, Saw, Square, Noise, Pluck, Bell);

ENGINE_TYPE(SoundLayer) {
    FIELD(wave);
    FIELD(volume);
    FIELD(pan);
    FIELD(delay).AtLeast(0);
    FIELD(length);
    FIELD(notes);
    FIELD(pitch);
    FIELD(slide);
    FIELD(vibrato);
    FIELD(vibratoRate);
    FIELD(detune);
    FIELD(attack);
    FIELD(decay);
    FIELD(release);
    FIELD(lowPass);
    FIELD(highPass);
    FIELD(sweep);
    FIELD(resonance);
}

ENGINE_TYPE(AudioClip, Asset) {
    FIELD(layers);
    FIELD(peak);
    FIELD(tempo);
    FIELD(reverb);
    FIELD(loop);
}

std::shared_future<PackedSamples> AudioClip::RequestSamples() {
    if (kept.valid()) return kept;
    const std::shared_future<PackedSamples> samples =
        std::async(std::launch::async, [recipe = SoundRecipe(*this)] { return Make(recipe); });
    if (!loop) kept = samples;
    return samples;
}

void AudioClip::Validate(Validation& check) const {
    if (const std::string mistake = Mistake(); !mistake.empty()) check.Fail("layers", mistake);
}

} // namespace Engine

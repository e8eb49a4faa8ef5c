/*
 * Registers the fields of clips and their layers with reflection, and turns a clip's recipe into
 * packed samples off the calling thread. Validation reports the recipe's first mistake under the
 * layers field.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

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

std::shared_future<PackedSamples> AudioClip::RequestSamples(std::function<void()> makeRoom) {
    if (kept.valid()) return kept;
    // The task copies the recipe, so its thread reads nothing of the clip itself, which may change
    // or go meanwhile.
    const std::shared_future<PackedSamples> samples =
        std::async(std::launch::async, [recipe = SoundRecipe(*this), makeRoom = std::move(makeRoom)] {
            if (makeRoom) makeRoom();
            return SynthesisePacked(recipe);
        });
    // Later requests for a sound share this result, while each request for a loop synthesises it
    // anew.
    if (!loop) kept = samples;
    return samples;
}

void AudioClip::Validate(Validation& check) const {
    if (const std::string mistake = Mistake(); !mistake.empty()) check.Fail("layers", mistake);
}

} // namespace Engine

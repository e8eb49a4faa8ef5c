#include "engine/Audio/Tone.h"

#include "engine/Audio/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <numeric>
#include <random>

namespace Engine {
namespace {

constexpr float FullTurn = 2 * std::numbers::pi_v<float>;
/// Pitch and filters move this many frames at a time, which spares the costly functions.
constexpr size_t ControlFrames = 16;
/// A shorter attack or release is heard as a click.
constexpr float ShortestRamp = 0.002f;

class Oscillator {
public:
    Oscillator(Waveform wave, float frequency, unsigned seed) : wave(wave), noise(seed) {
        if (wave == Waveform::Pluck) PluckString(frequency);
    }

    /// `step` is the part of a cycle that one frame takes.
    float Next(float step) {
        cycles += step;
        const auto phase = static_cast<float>(cycles - std::floor(cycles));
        switch (wave) {
        case Waveform::Sine: return std::sin(FullTurn * phase);
        case Waveform::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Waveform::Saw: return Saw(phase, step);
        case Waveform::Square: return Saw(phase, step) - Saw(phase < 0.5f ? phase + 0.5f : phase - 0.5f, step);
        case Waveform::Noise: return White();
        case Waveform::Pluck: return RingString(step);
        case Waveform::Bell: return Bell(phase);
        }
        return 0;
    }

private:
    float White() { return static_cast<float>(noise() % 65536) / 32768 - 1; }

    /// The drop is rounded over a frame each side; a sharp one would fold back as whistles.
    static float Saw(float phase, float step) {
        const float after = std::max(0.f, 1 - phase / step);
        const float before = std::max(0.f, 1 - (1 - phase) / step);
        return 2 * phase - 1 + after * after - before * before;
    }

    /// A sine bent by another that is no harmonic of it, less and less as it rings.
    float Bell(float phase) {
        strike *= 0.99988f;
        const double overtone = cycles * 3.5;
        const float bend = std::sin(FullTurn * static_cast<float>(overtone - std::floor(overtone)));
        return std::sin(FullTurn * phase + 1.4f * strike * bend);
    }

    /// A string is one period of softened noise that is smoothed each time round, so its overtones die first.
    void PluckString(float frequency) {
        string.resize(static_cast<size_t>(std::clamp(SampleRate / frequency, 4.f, 4096.f)));
        const auto size = static_cast<float>(string.size());
        float soft = 0;
        for (size_t i = 0; i < string.size(); ++i) {
            soft += 0.35f * (White() - soft);
            const float place = static_cast<float>(i) / size;
            string[i] = soft + 1.6f * std::min(place / 0.2f, (1 - place) / 0.8f);
        }
        const float mean = std::accumulate(string.begin(), string.end(), 0.f) / size;
        for (float& height : string) height -= mean;
    }

    /// Read at any speed, so that it is in tune whatever whole number of points it has.
    float RingString(float step) {
        const size_t size = string.size();
        along += step * static_cast<float>(size);
        for (; along >= 1; along -= 1) {
            const float old = string[point];
            const size_t next = (point + 1) % size;
            string[point] = 0.6f * old + 0.2f * (behind + string[next]);
            behind = old;
            point = next;
        }
        return std::lerp(string[point], string[(point + 1) % size], along);
    }

    Waveform wave;
    std::minstd_rand noise;
    double cycles = 0;
    float strike = 1;
    std::vector<float> string;
    size_t point = 0;
    float along = 0;
    float behind = 0;
};

/// A two-pole state-variable filter, stable while its cut moves.
class ToneFilter {
public:
    void Tune(float cut, float resonance) {
        gain = std::tan(FullTurn / 2 * std::clamp(cut, 20.f, 18000.f) / SampleRate);
        damping = std::numbers::sqrt2_v<float> * (1 - resonance);
        scale = 1 / (1 + gain * (gain + damping));
    }

    float Low(float input) {
        band = (first + gain * (input - second)) * scale;
        const float low = second + gain * band;
        first = 2 * band - first;
        second = 2 * low - second;
        return low;
    }

    float High(float input) {
        const float low = Low(input);
        return input - damping * band - low;
    }

private:
    float gain = 0, damping = 0, scale = 0;
    float first = 0, second = 0, band = 0;
};

void ApplyEnvelope(std::vector<float>& tone, const SoundLayer& layer) {
    const float attack = std::max(layer.attack, ShortestRamp) * SampleRate;
    const float release = std::max(layer.release, ShortestRamp) * SampleRate;
    const double fall = layer.decay > 0 ? std::pow(0.1, 1.0 / (layer.decay * SampleRate)) : 1;
    double level = 1;
    for (size_t i = 0; i < tone.size(); ++i) {
        const float rise = std::min(1.f, static_cast<float>(i) / attack);
        const float fade = std::min(1.f, static_cast<float>(tone.size() - 1 - i) / release);
        if (rise >= 1) level *= fall;
        tone[i] *= rise * rise * (3 - 2 * rise) * static_cast<float>(level) * fade * fade;
    }
}

} // namespace

std::vector<float> RenderTone(const SoundLayer& layer, float frequency, float held) {
    std::vector<float> tone(static_cast<size_t>((held + layer.release) * SampleRate));
    const auto seed = static_cast<unsigned>(frequency * 16 + layer.lowPass + layer.highPass) + 1;
    Oscillator main(layer.wave, frequency, seed), twin(layer.wave, frequency, seed * 7);
    ToneFilter lowPass, highPass;
    const float spread = std::exp2(layer.detune / 24);
    float step = 0;
    for (size_t i = 0; i < tone.size(); ++i) {
        if (i % ControlFrames == 0) {
            const float time = static_cast<float>(i) / SampleRate;
            const float progress = std::min(1.f, time / held);
            const float semitones =
                layer.slide * progress * (2 - progress) + layer.vibrato * std::sin(FullTurn * layer.vibratoRate * time);
            step = std::clamp(frequency * std::exp2(semitones / 12) / SampleRate, 1e-5f, 0.45f);
            const float swept = std::exp2(layer.sweep * progress);
            lowPass.Tune(layer.lowPass * swept, layer.resonance);
            highPass.Tune(layer.highPass * swept, 0);
        }
        float sample = main.Next(step / spread);
        if (layer.detune != 0) sample = 0.6f * (sample + twin.Next(step * spread));
        if (layer.lowPass > 0) sample = lowPass.Low(sample);
        tone[i] = layer.highPass > 0 ? highPass.High(sample) : sample;
    }
    ApplyEnvelope(tone, layer);
    return tone;
}

} // namespace Engine

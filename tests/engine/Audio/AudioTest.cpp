/*
 * Checks sound from recipe to mixed output, by measuring the samples rather than by ear.
 * Synthesise and Pack are tested directly; the playing tests start voices on the shared mixer and
 * pull its output through Listen, so mixed time passes only as far as a test asks. PeakOf,
 * LargestJump and FrequencyIn reduce the samples to the numbers compared. The last tests cover a
 * source that is timed by game steps and the opening of a device.
 */
#include "engine/Audio/Audio.h"

#include <algorithm>
#include <future>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioDevice.h"
#include "engine/Audio/AudioSource.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Waits.h"

namespace Engine {
namespace {

float PeakOf(const Samples& samples) {
    float peak = 0;
    for (const StereoFrame& frame : samples) peak = std::max({peak, std::abs(frame.left), std::abs(frame.right)});
    return peak;
}

// Looks at the left channel only. A click shows up as a jump far larger than the waveform's own
// steps.
float LargestJump(const Samples& samples) {
    float jump = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        jump = std::max(jump, std::abs(samples[i].left - samples[i - 1].left));
    return jump;
}

// Counts upward zero crossings, one per cycle for a simple wave. A single miscount shifts the
// result by one over the length in seconds, so 0.5 s of sound is good to 2 Hz.
float FrequencyIn(const Samples& samples) {
    int rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1].left <= 0 && samples[i].left > 0;
    return static_cast<float>(rises) * SampleRate / static_cast<float>(samples.size());
}

class AudioTest : public Testing::EngineTest {
protected:
    AudioTest() {
        Load(R"(
tone: {type: AudioClip, peak: 0.8, layers: {pitch: 200, length: 1, release: 0}}
drone: {type: AudioClip, loop: true, layers: {notes: "A3:4"}}
silent_end: {type: AudioClip, loop: true, layers: {notes: "C4:4 .:12"}}
long_ring: {type: AudioClip, loop: true, reverb: 1, layers: {notes: "C4:2 E4:2", release: 6}}
speaker: {AudioSource: {clip: tone, playOnEnable: false}}
)");
    }

    // Waits for the samples before starting the voice, so that the next Listen already hears it.
    VoiceId Play(const std::string& name, const Playback& playback = {}) {
        const auto samples = Get<AudioClip>(name).RequestSamples();
        Testing::AwaitResult(samples, "the samples of " + name);
        return Audio::GetMixer().Play(samples, &Get<AudioClip>(name), playback);
    }

    static Samples Listen(float seconds) {
        Samples heard(static_cast<std::size_t>(seconds * SampleRate));
        Audio::GetMixer().Mix(heard);
        return heard;
    }
};

TEST_F(AudioTest, NotesAreInTune) {
    for (const Waveform wave : {Waveform::Sine, Waveform::Triangle, Waveform::Saw, Waveform::Square, Waveform::Pluck}) {
        // The low-pass filter weakens the overtones, which could otherwise cross zero again within
        // a cycle and spoil the count. F#4 is 369.99 Hz.
        const Samples samples =
            Synthesise({.layers = {{.wave = wave, .notes = "F#4:8", .release = 0, .lowPass = 300}}});
        EXPECT_NEAR(FrequencyIn(samples), 370, 2) << "waveform " << static_cast<int>(wave);
    }
}

TEST_F(AudioTest, EveryShippedSoundHasItsLevelAndNoClickAtItsEnds) {
    int checked = 0;
    for (const std::string& name : Content::Names("sounds/")) {
        const AudioClip* clip = Content::Find<AudioClip>(name);
        // Names under the prefix may belong to entries of other types.
        if (!clip) continue;
        SCOPED_TRACE(name);
        ++checked;
        const Samples samples = Synthesise(*clip);
        ASSERT_NEAR(static_cast<float>(samples.size()) / SampleRate, clip->Length(), 1e-3);
        EXPECT_NEAR(PeakOf(samples), clip->peak, 1e-4);
        // For a loop this is the step heard at the join.
        EXPECT_LT(std::abs(samples.front().left - samples.back().left), 0.02f);
        if (!clip->loop) EXPECT_LT(PeakOf({samples.front(), samples.back()}), 1e-4f);
        double sum = 0;
        for (const StereoFrame& frame : samples) sum += frame.left;
        // The mean must stay near zero, or the sound would sit off centre and click when started
        // or stopped.
        EXPECT_LT(std::abs(sum / samples.size()), 0.01);
    }
    // Without this, a prefix that matched nothing would let the test pass.
    EXPECT_GT(checked, 0);
}

// What is kept to be played rounds to the nearest step, and a sample beyond full scale does not wrap round.
TEST_F(AudioTest, PackedSamplesRoundAndHoldAtFullScale) {
    const PackedSamples packed = Pack({{1, -1}, {0.5f, -0.25f}, {1.5f, -7}, {1e-5f, -2e-5f}});
    // Full scale is 32767: 0.5 gives 16383.5, rounded to 16384, and -2e-5 gives -0.66, rounded to
    // -1.
    const std::pair<int, int> expected[] = {{32767, -32767}, {16384, -8192}, {32767, -32767}, {0, -1}};
    ASSERT_EQ(packed.size(), std::size(expected));
    for (std::size_t i = 0; i < packed.size(); ++i) {
        EXPECT_EQ(packed[i].left, expected[i].first) << i;
        EXPECT_EQ(packed[i].right, expected[i].second) << i;
    }
    EXPECT_FLOAT_EQ(packed[0].Left(), 1);
}

// Music is rounded in the memory it was mixed in: the frames must come out as if packed from a copy, and the block
// must shrink to what they need. Among them are a loop that falls silent before its end, and one that rings on for
// many times its length.
TEST_F(AudioTest, SamplesPackedWhereTheyWereMixedAreTheSameAndTakeHalfTheRoom) {
    const std::string names[] = {"tone", "drone", "silent_end", "long_ring", "sounds/music/home"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = Get<AudioClip>(name);
        const PackedSamples packed = SynthesisePacked(clip);
        const PackedSamples expected = Pack(Synthesise(clip));
        EXPECT_NEAR(static_cast<float>(packed.size()) / SampleRate, clip.Length(), 1e-3);
        // Sizes are settled first, so a wrong length is reported as such before the frames are
        // compared.
        ASSERT_EQ(packed.size(), expected.size());
        ASSERT_GT(packed.size(), 0u);
        EXPECT_TRUE(std::ranges::equal(packed, expected, [](const PackedFrame& a, const PackedFrame& b) {
            return a.left == b.left && a.right == b.right;
        }));
        EXPECT_LE(packed.HeldBytes(), packed.size() * sizeof(PackedFrame) + 4096);
    }
    // A recipe left at its defaults gives no samples and must not fail.
    EXPECT_TRUE(SynthesisePacked(SoundRecipe{}).empty());
}

TEST_F(AudioTest, ABadRecipeIsAContentMistake) {
    const std::pair<std::string, std::string> cases[] = {
        {"layers: {notes: C4 H4}", "'H4' is not a note"},
        {"layers: {notes: 'C4:0'}", "'C4:0' is not a note"},
        {"layers: {notes: C4+}", "'C4+' is not a note"},
        {"layers: {length: 1e9}", "times must be"},
        {"tempo: 0, layers: {}", "tempo must be"},
        {"loop: true, layers: {}", "a loop needs a layer with notes"},
        {"loop: true, layers: [{notes: 'C4:8'}, {notes: 'x:3'}]", "layer 2: its 3 steps do not fit"},
    };
    for (const auto& [fields, message] : cases) {
        Load("bad: {type: AudioClip, " + fields + "}");
        // Exactly one mistake is expected for each recipe. In the last, 3 steps do not divide the
        // loop's 8.
        EXPECT_THAT(Mistakes(), testing::ElementsAre(testing::HasSubstr(message)));
    }
}

TEST_F(AudioTest, PitchSpeedsASoundUpAndALoopGoesOn) {
    Play("tone", {.pitch = 2});
    // Double pitch turns 200 Hz into 400 and uses up the 1 s tone in 0.5 s, which is why the next
    // stretch is silent.
    EXPECT_NEAR(FrequencyIn(Listen(0.5f)), 400, 3);
    EXPECT_EQ(PeakOf(Listen(0.1f)), 0);
    Play("drone", {.loop = true});
    Listen(3);
    EXPECT_GT(PeakOf(Listen(0.1f)), 0.4f);
}

TEST_F(AudioTest, MutingPausingAndStoppingAreRampsToSilence) {
    Mixer& mixer = Audio::GetMixer();
    const VoiceId voice = Play("tone", {.track = AudioTrack::Interface});
    Samples all;
    // Lets the ramp run out for 0.0312 s, then measures the next 0.02 s, four cycles of the tone.
    // Both stretches are kept in `all`, so the ramps themselves are judged at the end. The six
    // calls take about 0.3 s, so the 1 s tone does not end by itself.
    const auto levelAfter = [&](auto change) {
        change();
        std::ranges::copy(Listen(0.0312f), std::back_inserter(all));
        const Samples settled = Listen(0.02f);
        all.insert(all.end(), settled.begin(), settled.end());
        return PeakOf(settled);
    };
    // Muting another track must leave this voice alone.
    EXPECT_GT(levelAfter([&] { mixer.SetMuted(AudioTrack::Music, true); }), 0.7f);
    EXPECT_EQ(levelAfter([&] { mixer.SetMuted(AudioTrack::Interface, true); }), 0);
    EXPECT_GT(levelAfter([&] { mixer.SetMuted(AudioTrack::Interface, false); }), 0.7f);
    EXPECT_EQ(levelAfter([&] { mixer.SetPaused(voice, true); }), 0);
    EXPECT_GT(levelAfter([&] { mixer.SetPaused(voice, false); }), 0.7f);
    EXPECT_EQ(levelAfter([&] { mixer.Stop(voice); }), 0);
    // A cut without a ramp could jump by as much as the tone's peak of 0.8.
    EXPECT_LT(LargestJump(all), 0.03f);
}

TEST_F(AudioTest, APieceOfMusicIsMadeOnlyOnceTheOneBeforeHasFadedOut) {
    Mixer& mixer = Audio::GetMixer();
    const Playback music{.track = AudioTrack::Music, .loop = true};
    const VoiceId first = Play("drone", music);
    Listen(1);
    mixer.Stop(first);
    Listen(0.3f);
    EXPECT_TRUE(mixer.IsMusicFading());
    // The wait ends only with the fade, which the device's thread goes on mixing meanwhile.
    std::promise<void> waiting;
    // AwaitMusicFaded blocks, and the fade moves on only when something mixes, so the wait needs
    // its own thread while this one calls Listen.
    auto stillFading = std::async(std::launch::async, [&] {
        waiting.set_value();
        mixer.AwaitMusicFaded();
        return mixer.IsMusicFading();
    });
    Testing::AwaitResult(waiting.get_future(), "the wait to begin");
    Listen(0.2f);
    Testing::AwaitResult(stillFading, "the end of the fade");
    EXPECT_FALSE(stillFading.get());

    Audio::SetListening(true);
    const VoiceId second = Audio::Play(Get<AudioClip>("drone"), music);
    // Each poll mixes another 0.05 s, so the polling itself carries the music forward.
    ASSERT_TRUE(Testing::AwaitReal([] { return PeakOf(Listen(0.05f)) > 0.1f; }, "the second piece"));
    mixer.Stop(second);
    // Asked for while the second piece is still fading; it may be heard only when that fade is
    // over.
    Audio::Play(Get<AudioClip>("long_ring"), music);
    EXPECT_TRUE(Testing::AwaitReal([] { return PeakOf(Listen(0.05f)) > 0.1f && !Audio::GetMixer().IsMusicFading(); },
                                   "the third piece, after the second has faded"));
    Audio::SetListening(false);
}

TEST_F(AudioTest, ACrowdOfSoundsIsThinnedAndNeverClips) {
    for (int copy = 0; copy < 20; ++copy) Play("tone", {.volume = 0.1f});
    EXPECT_LT(PeakOf(Listen(0.03f)), 1);
    // A copy peaks at 0.1 * 0.8 = 0.08, so twenty would reach 1.6. Once the surplus has faded, at
    // most MaxCopies of them are left.
    EXPECT_LE(PeakOf(Listen(0.1f)), Mixer::MaxCopies * 0.08f + 1e-3f);
    for (int copy = 0; copy < 4; ++copy) Play("tone");
    // Four tones at full volume would add up to 3.2 or more; the output is held at 0.95.
    EXPECT_NEAR(PeakOf(Listen(0.1f)), 0.95f, 1e-3f);
}

TEST_F(AudioTest, ASourceKeepsTimeWithoutADevice) {
    auto& source = Spawn<AudioSource>("speaker");
    source.Play();
    StepSeconds(0.6);
    source.Pause();
    StepSeconds(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // 0.6 + 0.3 is 0.9 s of the 1 s tone, because the 2 s pause does not count. The 0.2 s that
    // follow take it past the end.
    StepSeconds(0.3);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, ADeviceIsHeardAndAMissingOneIsSilent) {
    for (const auto& [driver, opens] : {std::pair("dummy", true), std::pair("no such driver", false)}) {
        // Set before the device is made, since SDL chooses its driver when audio starts up. The
        // dummy driver opens without sound hardware.
        setenv("SDL_AUDIODRIVER", driver, true);
        const AudioDevice device;
        EXPECT_EQ(device.IsOpen(), opens);
        // Play returns 0 in place of a voice when no device is open.
        EXPECT_EQ(Audio::Play(Get<AudioClip>("tone")) != 0, opens);
    }
    // The environment belongs to the whole process, so later tests would inherit the bad driver
    // name.
    unsetenv("SDL_AUDIODRIVER");
}

} // namespace
} // namespace Engine

/*
 * Plays feedbacks from small YAML prefabs and checks their effect on the time scale, haptic
 * pulses, the camera, an object's size and the mixed sound. The fixture loads the prefabs, Play
 * spawns one and triggers it, and stepping frames carries its delays and durations to their end.
 * The time scale is shared by the players, so the order of plays within a test matters.
 */
#include "engine/Effects/FeedbackPlayer.h"

#include <algorithm>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Effects/CameraShaker.h"
#include "engine/Effects/Haptics.h"
#include "engine/Effects/ParticleSystem.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Waits.h"

namespace Engine {
namespace {

class FeedbackPlayerTest : public Testing::EngineTest {
protected:
    FeedbackPlayerTest() {
        Load(R"(
freeze: {FeedbackPlayer: [{type: TimeScaleFeedback, scale: 0}]}
thaw: {FeedbackPlayer: [{type: TimeScaleFeedback, scale: 1}]}
slow: {FeedbackPlayer: [{type: SlowMotionFeedback, scale: 0.2, duration: 0.5}]}
buzz: {FeedbackPlayer: {cooldown: 1, feedbacks: [{type: HapticFeedback}, {type: HapticFeedback, delay: 0.5}]}}
shake: {FeedbackPlayer: [{type: CameraShakeFeedback, amplitude: 0.5, duration: 0.3}]}
camera: {CameraShaker: {}, position: [0, 9, 0]}
pop:
  scale: 2
  ParticleSystem: {loop: true}
  FeedbackPlayer: [{type: ScalePunchFeedback, target: ., amount: 0.5}, {type: ParticlesFeedback, particles: .}]
ring: {type: AudioClip, layers: {length: 2}}
chime: {FeedbackPlayer: [{type: SoundFeedback, clips: ring}]}
)");
    }

    FeedbackPlayer& Play(const std::string& name) {
        auto& player = Spawn<FeedbackPlayer>(name);
        player.PlayFeedbacks();
        return player;
    }
};

TEST_F(FeedbackPlayerTest, SlowMotionEndsWithoutItsPlayerAndNeverThawsAFreeze) {
    Play("slow").GetSceneObject().Destroy();
    EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
    // At scale 0.2 these 0.6 s are just 0.12 s of game time, so the duration of 0.5 must run on
    // unscaled time.
    StepSeconds(0.6);
    EXPECT_EQ(Time::Scale(), 1);

    Play("slow");
    Play("freeze");
    // The slow motion runs out here while the freeze still holds, and its end must not put the
    // scale back.
    StepSeconds(0.6);
    EXPECT_EQ(Time::Scale(), 0);
    Play("thaw");
    EXPECT_EQ(Time::Scale(), 1);

    Time::SetScale(2);
    // Stopping gives back the 2 that was set before, not the normal 1.
    Play("slow").StopFeedbacks();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(FeedbackPlayerTest, DelaysAndTheCooldownRunWhileTheGameIsFrozen) {
    int pulses = 0;
    Haptics::OnVibrate().Add(nullptr, [&](float, float) { ++pulses; });
    Play("freeze");
    FeedbackPlayer& player = Play("buzz");
    // Falls within the cooldown of 1 s and is refused. The first play pulses at once and again
    // after 0.5 s, which makes 2 by 1.1 s.
    player.PlayFeedbacks();
    EXPECT_EQ(pulses, 1);
    StepSeconds(1.1);
    EXPECT_EQ(pulses, 2);

    player.PlayFeedbacks();
    // The undelayed pulse has already gone out, so stopping drops just the one due at 0.5 s.
    player.StopFeedbacks();
    StepSeconds(1.1);
    EXPECT_EQ(pulses, 3);

    // The cooldown is over by now, so the switch is what keeps the count at 3.
    Haptics::SetEnabled(false);
    player.PlayFeedbacks();
    EXPECT_EQ(pulses, 3);
}

TEST_F(FeedbackPlayerTest, TheCameraShakesOnlyWhenAllowedAndComesToRest) {
    const Transform& camera = Spawn("camera").GetTransform();
    for (const bool allowed : {true, false}) {
        CameraShaker::SetAllowed(allowed);
        Play("shake");
        Step();
        EXPECT_EQ(Distance(camera.Position(), Vec3(0, 9, 0)) > 0.1f, allowed);
        StepSeconds(0.4);
        EXPECT_EQ(camera.Position(), Vec3(0, 9, 0));
    }
}

TEST_F(FeedbackPlayerTest, OverlappingPunchesLeaveTheSizeAsItWas) {
    FeedbackPlayer& player = Play("pop");
    EXPECT_TRUE(player.GetComponent<ParticleSystem>()->IsPlaying());
    // Three frames bring the punch near its peak: the size of 2 grown by half is 3. The second
    // punch starts from there and must still settle at 2.
    Step(3);
    EXPECT_NEAR(player.GetTransform().LocalScale().x, 3, 0.1);
    player.PlayFeedbacks();
    StepSeconds(0.4);
    EXPECT_EQ(player.GetTransform().LocalScale(), Vec3(2));
}

TEST_F(FeedbackPlayerTest, ASoundOutlivesItsPlayerUnlessItIsStopped) {
    Audio::SetListening(true);
    Testing::AwaitResult(Get<AudioClip>("ring").RequestSamples(), "the ring's samples");
    const auto isHeard = [] {
        Samples heard(SampleRate / 10);
        Audio::GetMixer().Mix(heard);
        // Over its last hundredth of a second: a single sample may be a crossing of zero.
        return std::any_of(heard.end() - SampleRate / 100, heard.end(),
                           [](StereoFrame frame) { return frame.left != 0; });
    };
    // The stopped chime goes first, since the destroyed one leaves its sound in the mixer.
    Play("chime").StopFeedbacks();
    EXPECT_FALSE(isHeard());
    Play("chime").GetSceneObject().Destroy();
    EXPECT_TRUE(isHeard());
}

} // namespace
} // namespace Engine

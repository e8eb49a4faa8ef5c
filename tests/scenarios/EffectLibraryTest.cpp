/*
 * Checks shipped effect assets by what they do at run time: a pooled explosion has to go back to
 * its pool unaided and be reused, and feedback assets have to change the time scale and reach the
 * audio mixer. The sound is judged by mixing a short buffer directly.
 */
#include <set>

#include "engine/Audio/Audio.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Effects/ParticleSystem.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Waits.h"

namespace Velmora {
namespace {

class EffectLibraryTest : public Testing::EngineTest {};

TEST_F(EffectLibraryTest, APooledEffectReturnsItselfAndPlaysAgain) {
    Pools& pools = Get<Pools>("shared/pools");
    // Collects the serial of each spawned instance. Two uses of the same instance leave one entry,
    // while a pool that made a new one would leave two.
    std::set<std::uint64_t> instances;
    for (int use = 0; use < 2; ++use) {
        const Ref<ParticleSystem> effect = pools.Spawn(Get<ParticleSystem>("effects/combat/explosion"));
        instances.insert(effect.Serial());
        Step(2);
        EXPECT_GT(effect->GetTransform().Find("Ball")->GetComponent<ParticleSystem>()->ParticleCount(), 0);
        // Nothing here hands the effect back, so it must return by itself within the limit of 3.
        EXPECT_TRUE(StepUntil([&] { return pools.Contains(effect->GetSceneObject()); }, 3));
    }
    EXPECT_EQ(instances.size(), 1u);
}

TEST_F(EffectLibraryTest, FeedbackAssetsAreHeardAndFreezeTime) {
    Audio::SetListening(true);
    Get<Feedback>("effects/feedback/freeze_time").Play();
    Get<Feedback>("effects/feedback/hit_heavy").Play();
    StepSeconds(0.5);
    EXPECT_EQ(Time::Scale(), 0);
    Get<Feedback>("effects/feedback/unfreeze_time").Play();
    EXPECT_EQ(Time::Scale(), 1);

    // The clip's samples are requested and awaited before mixing, so that the buffer is not mixed
    // while they are still missing.
    Testing::AwaitResult(Get<AudioClip>("sounds/combat/hit_flesh").RequestSamples(), "the hit's samples");
    // Holds a hundredth of a second; a last sample other than zero shows that the hit is sounding.
    Samples heard(SampleRate / 100);
    Audio::GetMixer().Mix(heard);
    EXPECT_NE(heard.back().left, 0);
}

} // namespace
} // namespace Velmora

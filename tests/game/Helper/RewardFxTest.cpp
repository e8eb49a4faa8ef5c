/*
 * Checks how rewards are split into pickups, land on the ground, fly as icons and leave particle
 * trails. One trinket prefab plays both pickup and icon and records the calls it gets, so a test
 * can read its worth and state. Objects come from the shared pools and may be handed back at
 * awkward moments.
 */
#include "game/Helper/RewardFx.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "tests/support/CombatTest.h"

namespace Testing {

/// Stands in for both a pickup and a flying icon.
struct Trinket : Velmora::BaseMono {
    float value = 0;
    float mult = 0;
    float add = 0;
    bool grounded = false;
    bool flying = false;

    // Pooled objects are used again, so the mark of an earlier landing is cleared here.
    void Initialize() override { grounded = false; }
    void SetBaseValue(float base) { value = base; }
    void SetupValue(float newMult, float newAdd) { std::tie(mult, add) = std::pair(newMult, newAdd); }
    void OnGrounded() { grounded = true; }
    void DoFly() { flying = true; }
};

ENGINE_TYPE(Trinket, Velmora::BaseMono) {}

namespace {

using namespace Quorvane2;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class RewardFxTest : public CombatTest {
protected:
    RewardFxTest() {
        Load(R"(
trinket: {Trinket: {}}
comet: {TrailEmitter: {trailFxTemplate: {base: skills/missiles/motes, with: {tint: "#ffffff"}}}}
)");
        EnterArena();
        Get<Ticker>("shared/ticker").Validate();
        trinket = Get<Trinket>("trinket");
    }

    std::vector<Ref<Trinket>> Split(float value, int most) {
        // Aims at pieces of about 5, but makes no more than most of them.
        return FxHelper::SpawnPickupMulti(SharedPools(), {}, {0, 0, 14}, 1, true, value, trinket, {}, most, 5);
    }

    static std::vector<float> Worths(const std::vector<Ref<Trinket>>& pickups) {
        std::vector<float> worths;
        worths.reserve(pickups.size());
        for (const auto& each : pickups) worths.push_back(each->value * each->mult + each->add);
        return worths;
    }

    Ref<Trinket> trinket;
};

TEST_F(RewardFxTest, ScatteredLootKeepsItsWholeValue) {
    // 12.5 counts as 12 whole points. 13 in three pieces gives 4 each, and the last takes the
    // spare one.
    EXPECT_THAT(Worths(Split(12.5f, 2)), ElementsAre(6, 6));
    EXPECT_THAT(Worths(Split(13, 2)), ElementsAre(6, 7));
    EXPECT_THAT(Worths(Split(13, 9)), ElementsAre(4, 4, 5));
    EXPECT_THAT(Split(0.4f, 9), IsEmpty());
    // This form is given the number of pieces and divides exactly, without rounding.
    EXPECT_THAT(Worths(FxHelper::SpawnPickupMulti(SharedPools(), {}, {}, 1, false, 10, 4, trinket, {})),
                ElementsAre(2.5f, 2.5f, 2.5f, 2.5f));
}

TEST_F(RewardFxTest, LootLandsOnWalkableGroundUnlessItIsTakenFirst) {
    const auto pickups = Split(10, 2);
    SharedPools().Despawn(pickups[1]);
    StepSeconds(1.1);
    EXPECT_TRUE(pickups[0]->grounded);
    // The loot starts at z 14, so it has to be brought back to ground that can be walked on.
    EXPECT_LT(pickups[0]->GetTransform().Position().z, 12);
    EXPECT_FALSE(pickups[1]->grounded);
}

TEST_F(RewardFxTest, AtMostTwentyIconsFlyEvenWhileTimeStandsStill) {
    Time::SetScale(0);
    bool done = false;
    StartDetachedRoutine(FxHelper::IESpawnReward(SharedPools(), 57, trinket, {}, {}, {nullptr, [&] { done = true; }}));
    // The routine must not depend on scaled time: its callback comes between 1.9 and 2.5 seconds.
    StepSeconds(1.9);
    EXPECT_FALSE(done);
    StepSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_THAT(FindObjectsOfType<Trinket>(), SizeIs(20));
}

TEST_F(RewardFxTest, ATrailFollowsItsEmitterAndReturnsHoweverSoonThatEnds) {
    // With 0 frames the emitter goes before its trail has appeared; nothing may stay behind in
    // that case either.
    for (const int frames : {0, 1, 10}) {
        SceneObject& comet = SharedPools().Spawn(Get<SceneObject>("comet"));
        comet.GetTransform().SetPosition({1, 2, 3});
        Step(frames);
        const bool followed = std::ranges::any_of(FindObjectsOfType<ParticleSystem>(), [&](const auto* fx) {
            return fx->GetTransform().Position() == comet.GetTransform().Position();
        });
        EXPECT_EQ(followed, frames > 0);
        SharedPools().Despawn(comet);
        EXPECT_THAT(Leftovers(1), IsEmpty()) << frames;
    }
}

} // namespace
} // namespace Testing

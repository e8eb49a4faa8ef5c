/*
 * Drives floating texts and two small effects through a live arena. The text tests spawn through
 * one shared spawner, step the game clock and then read what is on show, so the length of the
 * steps decides what an assertion sees. The last test reads transforms and emission flags straight
 * after the spawn.
 */
#include "framework/ObjectPooling/Pools.h"
#include "game/Helper/FxHelper.h"
#include "game/SubCombat/FloatingTexts.h"
#include "game/SubCombat/SmallEffects.h"
#include "game/SubCombat/TextSpawner.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using testing::UnorderedElementsAre;

class CombatTextTest : public Testing::ArenaTest {
protected:
    TextSpawner& Texts() { return Get<TextSpawner>("actors/texts/spawner"); }
};

TEST_F(CombatTextTest, EachKindRoundsInItsOwnWayAndAllGoBackToThePools) {
    SpawnDummy();
    Texts().SpawnPhysicText(2.5f, {}, Axis::Left);
    Texts().SpawnHealText(0.5f, {});
    Texts().SpawnHealText(10.2f, {});
    Texts().SpawnExpText(0.9, {});
    Texts().SpawnExpText(12.7, {});
    StepSeconds(0.3);
    // Heals round up, 10.2 to +11, while 0.5 shows nothing; experience is cut down, 12.7 to +12,
    // and 0.9 shows nothing.
    EXPECT_THAT(FloatingTexts(), UnorderedElementsAre("2", "+11", "+12 XP"));
    EXPECT_LT(FindObjectOfType<DamageText>()->GetTransform().Position().x, 0);
    StepSeconds(0.8);
    EXPECT_THAT(FloatingTexts(), testing::IsEmpty());
}

TEST_F(CombatTextTest, NumbersHopFromWhereTheirHitsLandedHoweverManyShareTheSpot) {
    SpawnDummy();
    const Vec3 hit(0, 1, 2);
    for (const float damage : {10, 200, 3000}) Texts().SpawnCriticalText(damage, hit, Axis::Right);
    StepSeconds(0.5);
    const auto numbers = FindObjectsOfType<DamageText>();
    ASSERT_THAT(numbers, testing::SizeIs(3));
    for (const DamageText* number : numbers) {
        EXPECT_THAT(number->GetTransform().Position(), Testing::IsNear(numbers[0]->GetTransform().Position(), 1e-4f));
    }
    EXPECT_GT(numbers[0]->GetTransform().Position().x, hit.x);
}

TEST_F(CombatTextTest, WordsAreReleasedOneAtATimeHoweverManyActorsTick) {
    for (float x : {0, 2, 4}) SpawnDummy({x, 0, 0});
    for (int count = 0; count < 10; ++count) Texts().SpawnStatusText("Miss", {});
    Step(3, 0.04);
    // Three dummies ticked for 0.12 seconds, yet two of the ten words are out: release follows
    // time, not the number of ticking actors.
    EXPECT_EQ(FloatingTexts().size(), 2);

    // Those that the pools take back while they wait never show.
    Get<Pools>("shared/pools").DespawnAll();
    // Eight words were still waiting. Had they survived, these steps would release some.
    SpawnDummy();
    Step(3, 0.04);
    EXPECT_THAT(FloatingTexts(), testing::IsEmpty());
}

TEST_F(CombatTextTest, ABeamOfNoWidthStaysFiniteAndAHighExplosionHasNoGroundPart) {
    Load(R"(
beam:
  ConnectFx: {scale: ./Body, defaultAim: ./Body/Tip, defaultScale: 2}
  children: {Body: {children: {Tip: {}}}}
blast: {ParticleSystem: {}, ExplosionParticle: {ground: ./Scorch}, children: {Scorch: {ParticleSystem: {}}}}
)");
    auto& beam = Spawn<ConnectFx>("beam");
    beam.Setup({0, 1, 4}, {});
    // The tip gets the default 2 divided by the body's scale on each axis: 2/1 is 2 and 2/4 is
    // 0.5. A width of 0 leaves 2 instead of dividing by zero.
    EXPECT_EQ(beam.GetTransform().Find("Body/Tip")->LocalScale(), Vec3(2, 2, 0.5f));

    for (const float height : {0.6f, 0.5f}) {
        FxHelper::SpawnFx(Get<Pools>("shared/pools"), {0, height, 0}, {}, Get<ParticleSystem>("blast"));
        const Transform& scorch = *FindObjectsOfType<ExplosionParticle>().back()->GetTransform().Find("Scorch");
        // The ground part emits at height 0.5 but no longer at 0.6.
        EXPECT_EQ(scorch.GetComponent<ParticleSystem>()->emissionEnabled, height == 0.5f);
    }
}

} // namespace
} // namespace Quorvane2

// The test player's hands in a fight: against a foe that its feet cannot reach, or one too close for its weapon.

#include "tests/support/ArenaTest.h"
#include "tools/autoplay/Pilot.h"

namespace Quorvane2 {
namespace {

/// A fence across the arena that no one can walk past, with a strip some two metres deep between it and the far wall.
constexpr auto Fence = R"(
fence: {position: [0, 0, 8.3], NavMeshObstacle: {size: [40, 1, 0.6]}}
)";

class TestPilotTest : public Testing::ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        Load(Fence);
        Spawn("fence");
    }

    /// Plays until the foe is dead or the time is up.
    bool Beats(AIEnemy& foe, double seconds) {
        Autoplay::Pilot pilot;
        StepUntil(
            [&] {
                pilot.Play(Hero(), {&foe}, {});
                return !foe.Alive() || !Hero().Alive();
            },
            seconds);
        pilot.Rest();
        return !foe.Alive();
    }
};

TEST_F(TestPilotTest, AFoeJustBeyondTheEndOfTheWalkableGroundIsStruckFromThere) {
    SpawnHero(CharacterClass::VezaRozudora, {0, 0, 2});
    AIEnemy& raider = SpawnEnemy("enemies/raider/config", {.position = {0, 0, 9.2f}});
    EXPECT_TRUE(Beats(raider, 60));
    EXPECT_TRUE(Hero().Alive());
}

TEST_F(TestPilotTest, AHeroWithABeamStepsBackFromAFoeWhoHugsHim) {
    SpawnHero(CharacterClass::Forester, {0, 0, -4});
    Equip("items/weapons/autumn_crook");
    AIEnemy& slime = SpawnEnemy("enemies/slime/config", {.position = {0, 0, -3}});
    EXPECT_TRUE(Beats(slime, 60));
}

} // namespace
} // namespace Quorvane2

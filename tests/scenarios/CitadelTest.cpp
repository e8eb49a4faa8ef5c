#include "engine/Level/AtMark.h"
#include "engine/Level/Terrain.h"
#include "engine/Navigation/NavMesh.h"
#include "game/Data/CharacterClassManager.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"
#include "tests/support/GameTest.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"
#include "tools/autoplay/Pilot.h"

namespace {

using namespace Quorvane2;

/// The last mission of the campaign: the sunset citadel and its high guards.
class CitadelTest : public Testing::GameTest {
protected:
    static constexpr auto Citadel = "missions/mission_8/config";

    bool IsWalkable(const std::string& from, const std::string& to) const {
        const LevelAsset& level = *Only<Terrain>().GetLevel();
        const NavMeshPath path =
            NavMesh::CalculatePath(AtMark::FindIn(level, from).value(), AtMark::FindIn(level, to).value());
        return path.status == NavMeshPathStatus::Complete;
    }

    /// Does the tasks by force, as `FinishTasks` does, until the named one is the current task.
    void FinishTasksBefore(const std::string& task) {
        ASSERT_TRUE(StepUntil(
            [&] {
                if (Mission().CurrentTask().GetSceneObject().Name() == task) return true;
                if (const std::vector<Vec3> goals = Mission().CurrentTask().GetFocusPoints(); !goals.empty())
                    Hero().Warp(goals.front());
                Get<InteractableManager>("heroes/controls/interactables").TriggerLatest();
                SlayEnemies();
                return false;
            },
            120))
            << "never reached " << task;
    }
};

TEST_F(CitadelTest, ItsDoorsOpenInTurnAndTheSunsetGateKeepsTheHeroAtTheEnd) {
    BootToHome();
    StartMission(Citadel);
    EXPECT_FALSE(IsWalkable("V", "E")) << "the great door is open before the gatekeeper is free";

    FinishTasksBefore("InnerGate");
    EXPECT_TRUE(StepUntil([&] { return IsWalkable("V", "E"); }, 3)) << "the freed gatekeeper opens the great door";
    EXPECT_FALSE(IsWalkable("E", "C")) << "the inner door opens by itself";

    FinishTasksBefore("Ward");
    EXPECT_TRUE(StepUntil([&] { return IsWalkable("E", "C"); }, 3));

    FinishTasksBefore("Leave");
    Step(60);
    EXPECT_FALSE(Mission().IsCompleted()) << "the mission ends before the hero leaves by the gate";
    // Walked in as a player would: from where the gate is offered, and with no warp on the way.
    const auto& gate = Only<WarpGateInteractable>();
    const Transform& doorway = gate.GetTransform();
    Hero().Warp(doorway.Position() - doorway.Forward() * 1.5f);
    Step(10);
    Testing::SaveScreenshot("citadel_before_the_gate");
    ASSERT_TRUE(StepUntil(
        [&] {
            Get<InteractableManager>("heroes/controls/interactables").TriggerLatest();
            return Mission().IsCompleted();
        },
        5))
        << "the hero never got into the gate";
    Step(30);
    Testing::SaveScreenshot("citadel_through_the_gate");
    EXPECT_LT(Distance(Hero().Position(), gate.InnerPosition()), 0.5f);
    // He must have gone through the veil, which hangs just behind the gate's line, and be clear of the doorway, which
    // is closed again: otherwise he stays drawn inside the gate.
    constexpr float VeilDepth = 0.45f;
    EXPECT_GT(Dot(Hero().Position() - doorway.Position(), doorway.Forward()), VeilDepth + Hero().Radius());
    EXPECT_TRUE(NavMesh::SamplePosition(Hero().Position(), 0.1f)) << "the closed doorway stands on the hero";
}

/// A new hero in the gear that he starts with, played by the autoplayer's test player. Oswin's charged staff heals him
/// as it strikes a crowd, so he is the one that the barracks' empowered few must wear down.
class CitadelUnreadyTest : public CitadelTest, public testing::WithParamInterface<std::string> {
protected:
    // Of the dice's seeds 1 to 10, Oswin loses with eight (not with 1 and 6).
    void SetUp() override {
        settings.seed = 2;
        Restart();
        CitadelTest::SetUp();
    }
};

TEST_P(CitadelUnreadyTest, AHeroInStarterGearLosesIt) {
    BootToHome();
    CharacterClassManager& roster = PlayerProfile().GetCharacterClassManager();
    for (const Ref<CharacterClassConfig>& heroClass : roster.CharacterClassConfigs()) {
        if (heroClass->CharacterClassName() != GetParam()) continue;
        heroClass->UnlockClass();
        roster.ChangeClass(heroClass->GetCharacterClass());
    }
    ASSERT_EQ(PlayerProfile().CurrentCharacterClass()->CharacterClassName(), GetParam());
    ASSERT_EQ(PlayerProfile().CharacterClassLevel(), 1);
    StartMission(Citadel);

    Testing::Touch finger(*this);
    Autoplay::Pilot pilot;
    bool isGivenUp = false;
    StepUntil(
        [&] {
            if (Hero().Alive()) {
                pilot.Play(Hero(), LivingEnemies(), Mission().CurrentTask().GetFocusPoints());
            } else if (Testing::CanTouch("Buttons/Revive")) {
                pilot.Rest();
                finger.Tap("Buttons/Revive");
            } else {
                isGivenUp = Testing::CanTouch("Buttons/GiveUp");
            }
            return isGivenUp || Mission().IsCompleted();
        },
        600);
    pilot.Rest();
    EXPECT_TRUE(isGivenUp) << (Mission().IsCompleted() ? "won" : "neither won nor lost");
}

INSTANTIATE_TEST_SUITE_P(Classes, CitadelUnreadyTest, testing::Values("Veza", "Korrun", "Oswin"));

} // namespace

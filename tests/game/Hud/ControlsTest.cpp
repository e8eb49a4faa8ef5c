/*
 * Plays the on-screen controls with simulated fingers and keys, then reads back input actions, the
 * hero and the widgets. The HUD tests press widgets by path, with left and right as two fingers
 * that stay down until released. A second fixture spawns separate skill buttons during a mission,
 * and a third puts a fixed stick on a bare screen. FindWidget throws when a widget is not there,
 * so an expected throw is how a test proves that something is not shown.
 */
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/Input/SkillButtons.h"
#include "game/Input/WeaponButtons.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/WeaponData.h"
#include "game/Skills/Pets/SummonSkills.h"
#include "game/Skills/SkillEvents.h"
#include "tests/game/Hud/HudTest.h"
#include "tests/support/Profile.h"
#include "tests/support/Screenshot.h"

namespace Testing {

using namespace Quorvane2;

using ControlsTest = HudTest;

TEST_F(ControlsTest, OneFingerSteersWhileAnotherAttacksAndAThirdCannotTakeTheStick) {
    const Vec3 start = Hero().Position();
    left.PressAt({300, 300});
    EXPECT_EQ(Action("move").ReadValue(), Vec2(0));
    // The stick comes to where the finger lands, so the press alone gives no movement.
    EXPECT_LT(Length(Vec2(FindWidget("Move/Stick").Position()) - Vec2(300, 300)), 0.01f);

    left.MoveBy({0, 32});
    Step();
    // 32 units give half deflection, so the stick is full at 64; the further 200 are cut to 1.
    EXPECT_NEAR(Action("move").ReadValue().y, 0.5f, 1e-3f);
    left.MoveBy({0, 200}, 20);
    EXPECT_NEAR(Action("move").ReadValue().y, 1, 1e-3f);
    EXPECT_GT(Hero().Position().z, start.z + 0.5f);

    Touch third{*this, 2};
    // This finger lands and drags near the stick while the first one still holds it, and must
    // leave the move value alone.
    third.PressAt({100, 100});
    third.MoveBy({90, 0});
    third.Release();
    right.Press("Actions/Attack");
    EXPECT_TRUE(StepUntil([&] { return Hero().Attacking(); }, 0.5));
    EXPECT_NEAR(Action("move").ReadValue().y, 1, 1e-3f);

    left.Release();
    right.Release();
    Step(2);
    EXPECT_FALSE(Action("move").IsPressed() || Action("attack").IsPressed());
    EXPECT_FALSE(CanTouch("Move/Stick"));
}

TEST_F(ControlsTest, TheMeleeButtonRepeatsWhileHeldAndForgetsAPressWhenDisabled) {
    auto& controller = Only<MainAttackButtonController>();
    controller.SetupAutoMelee(true);
    int presses = 0;
    Action("attack").performed.Add(&controller, [&] { ++presses; });

    right.Press("Actions/Attack");
    StepSeconds(0.55);
    // One press when the finger lands and three repeats within 0.55 seconds.
    EXPECT_EQ(presses, 4);

    // The finger stays down through both calls. Switching off drops the press, and switching on
    // again must not take it up, so the count stands still.
    controller.SetupAutoMelee(false);
    controller.SetupAutoMelee(true);
    StepSeconds(0.5);
    EXPECT_EQ(presses, 4);
    EXPECT_FALSE(Action("attack").IsPressed());
    // The callback refers to a local counter, so it must be gone before the test returns.
    Action("attack").performed.RemoveAll(&controller);
}

// Each key stands in for a button: held, it does what the button does when a finger holds it. The sword, which may
// be held, swings on and on either way; every other button is pressed once for as long as it is held.
TEST_F(ControlsTest, AHeldKeyDoesWhatItsHeldButtonDoes) {
    ASSERT_TRUE(Hero().GetWeapon()->CanHoldAutoAttack());
    Overhearing<UsingSkillData> swings(Get<UsingSkillEvent>("actors/events/using_skill"));
    const auto swingsWhileHeld = [&](const std::function<void(bool)>& hold) {
        // This pause lets earlier swings end before the list is cleared; the one after the release
        // lets a started swing finish and still count for this hold.
        StepSeconds(1.5);
        swings.heard.clear();
        hold(true);
        StepSeconds(2.4);
        hold(false);
        StepSeconds(1.5);
        return std::ssize(swings.heard);
    };
    const int byFinger = swingsWhileHeld([&](bool down) { down ? right.Press("Actions/Attack") : right.Release(); });
    const int byKey = swingsWhileHeld([](bool down) { Input::SetKey("J", down); });
    EXPECT_GE(byFinger, 4);
    EXPECT_EQ(byKey, byFinger);

    struct Case {
        const char *action, *button, *key;
    };
    // The counters are removed by owner below, which would also take away listeners that the owner
    // had itself.
    auto* owner = &Only<MainAttackButtonController>(); // it listens to no action
    for (const Case& each : {Case{"attack", "Actions/Attack", "J"}, Case{"attack_range", "Actions/Shoot", "K"},
                             Case{"roll", "Actions/Roll", "Space"}, Case{"heal", "Actions/Heal", "H"},
                             Case{"artifact1", "Actions/Artifact1", "1"}}) {
        int presses = 0;
        Action(each.action).performed.Add(owner, [&] { ++presses; });
        // Held for a while that ends between two repeats, so that a frame's lag cannot change the count.
        right.Press(each.button);
        StepSeconds(0.55);
        right.Release();
        StepSeconds(0.5);
        // Keeps the finger's count and starts the key's from zero.
        const int fingerPresses = std::exchange(presses, 0);
        Input::SetKey(each.key, true);
        StepSeconds(0.55);
        Input::SetKey(each.key, false);
        StepSeconds(0.5);
        EXPECT_EQ(presses, fingerPresses) << each.key;
        EXPECT_EQ(fingerPresses, std::string_view(each.key) == "J" ? 4 : 1) << each.key;
        Action(each.action).performed.RemoveAll(owner);
    }

    const auto walkedWhileHeld = [&](const std::function<void(bool)>& hold) {
        const Vec3 start = Hero().Position();
        hold(true);
        StepSeconds(0.8);
        hold(false);
        StepSeconds(0.5);
        // Absolute distance, as the key walks north and the stick back south.
        return std::abs(Hero().Position().z - start.z);
    };
    // From beside the landing, where nothing stands in the way north: the glade's campfire is straight ahead of it.
    WarpHeroTo("@");
    Hero().Warp(Hero().Position() + Vec3(2, 0, 0));
    const float byW = walkedWhileHeld([](bool down) { Input::SetKey("W", down); });
    const float byStick = walkedWhileHeld([&](bool down) { // back the same way
        if (!down) return left.Release();
        left.PressAt({300, 300});
        left.MoveBy({0, -200});
    });
    // Rules out that the hero stood still both times, which would make the distances equal.
    EXPECT_GT(byStick, 1);
    EXPECT_NEAR(byW, byStick, 0.1f * byStick);
}

TEST_F(ControlsTest, TheBowAimsPastTheThresholdUnlessItCoolsDownAndCountsItsArrows) {
    ASSERT_TRUE(Hero().GetRangeWeapon());
    // One and a half bundles: with 10 arrows in a bundle the label would read x15.
    CurrentRun().SetArrowBundle(1.5f);
    EXPECT_EQ(TextOf("Shoot/Arrows"), Format("x{0}", Hero().ArrowPerBundle() * 3 / 2));

    right.Press("Actions/Shoot");
    // 24 is still under the threshold, so no aim shows; the next 200 pass it.
    right.MoveBy({24, 0});
    EXPECT_THROW(FindWidget("Shoot/Aim"), std::exception);
    right.MoveBy({200, 0});
    // The finger is 224 away by now, but the knob stops at 100.
    EXPECT_NEAR(FindWidget("Shoot/Aim/Knob").AnchoredPosition().x, 100, 0.1f);
    EXPECT_GT(Hero().RightJoystickInput().x, 0.9f);
    right.Release();
    EXPECT_THROW(FindWidget("Shoot/Aim"), std::exception);

    StepSeconds(1);
    // While the weapon cools down the press still reaches the action, but dragging opens no aim.
    Hero().SetRangeAttackCoolDown(5);
    right.Press("Actions/Shoot");
    right.MoveBy({200, 0});
    EXPECT_TRUE(Action("attack_range").IsPressed());
    EXPECT_THROW(FindWidget("Shoot/Aim"), std::exception);
    EXPECT_GT(FillOf("Shoot/Cooldown"), 0);
}

TEST_F(ControlsTest, TheBowLooksEmptyWithoutArrowsAndReadyWhenTheyComeBack) {
    CurrentRun().SetArrowBundle(0);
    SaveScreenshot("no_arrows");
    EXPECT_EQ(TextOf("Shoot/Arrows"), "x0");
    // Empty and Icon replace each other, so both are checked in either state: one must be there
    // and the other must not.
    EXPECT_NO_THROW(FindWidget("Shoot/Empty"));
    EXPECT_THROW(FindWidget("Shoot/Icon"), std::exception);

    CurrentRun().SetArrowBundle(0.5f);
    EXPECT_THROW(FindWidget("Shoot/Empty"), std::exception);
    EXPECT_NO_THROW(FindWidget("Shoot/Icon"));
    EXPECT_EQ(TextOf("Shoot/Arrows"), Format("x{0}", Hero().ArrowPerBundle() / 2));
}

TEST_F(ControlsTest, RollAndHealShowTheirCooldownsAfterAFingerOrAKey) {
    EXPECT_EQ(FillOf("Roll/Cooldown"), 0);
    right.Tap("Actions/Roll");
    EXPECT_TRUE(StepUntil([] { return FillOf("Roll/Cooldown") > 0; }, 1));
    EXPECT_TRUE(StepUntil([] { return FillOf("Roll/Cooldown") == 0; }));

    // The hero is hurt first so that there is something to heal.
    Hero().ForceSetHP(10);
    Input::SetKey("H", true);
    Step(2);
    EXPECT_NO_THROW(FindWidget("Heal/Lit"));
    Input::SetKey("H", false);
    Step(2);
    EXPECT_TRUE(StepUntil([] { return FillOf("Heal/Cooldown") > 0; }, 2));
    EXPECT_THROW(FindWidget("Heal/Lit"), std::exception);
}

// Spawns single skill buttons from one abstract template during a real mission. The tests only
// look at them: the finger presses the button of the HUD, and the spawned one has to follow the
// hero's state.
class SkillButtonTest : public GameTest {
protected:
    void SetUp() override {
        Load(R"(
button:
  abstract: true
  RectTransform: {}
  SkillButton: {initOnStart: true, iconCooldown: ./Cooldown, background: ./Ring, handle: ./Knob}
  children: {Cooldown: {RectTransform: {}, Image: {}}, Ring: {RectTransform: {}}, Knob: {RectTransform: {}}}
roll: {base: button, SkillButton: {buttonType: Roll}}
weapon: {base: button, SkillButton: {buttonType: Weapon}}
heal: {base: button, SkillButton: {buttonType: Heal}}
)");
        BootToHome();
        StartMission("missions/mission_1/config");
    }

    static float Fill(const SceneObject& button) {
        return button.GetTransform().Find("Cooldown")->GetSceneObject().GetComponent<Image>()->FillAmount();
    }

    Touch finger{*this, 1};
};

TEST_F(SkillButtonTest, ARollButtonIsFullWhileAChargeIsReadyAndElseShowsTheCooldown) {
    const SceneObject& roll = Spawn("roll");
    Step();
    // A full image means ready here, where the HUD's Roll/Cooldown shows 0 for the same state.
    EXPECT_EQ(Fill(roll), 1);
    finger.Tap("Actions/Roll");
    ASSERT_TRUE(StepUntil([&] { return Fill(roll) < 1; }, 1));
    EXPECT_GT(Fill(roll), 0) << "the part still to run";
    EXPECT_TRUE(StepUntil([&] { return Fill(roll) == 1; }));
}

TEST_F(SkillButtonTest, AWeaponButtonHidesItsAimAndAnUnservedTypeComplainsOnEveryTick) {
    const SceneObject& weapon = Spawn("weapon");
    Step();
    EXPECT_FALSE(weapon.GetTransform().Find("Ring")->GetSceneObject().ActiveSelf());
    EXPECT_FALSE(weapon.GetTransform().Find("Knob")->GetSceneObject().ActiveSelf());
    EXPECT_EQ(Fill(weapon), 1) << "weapons show no cooldown";

    Spawn("heal");
    // Throws away errors from spawning, so that the three counted below belong to the three steps.
    TakeErrors();
    Step(3);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(3));
}

TEST_F(ControlsTest, AnArtifactShowsOnTheButtonOfItsSlotEvenBeforeItHasASkill) {
    const auto iconOf = [](const char* path) { return FindWidget(path).GetComponent<Image>()->GetSprite(); };
    const Sprite* empty = iconOf("Artifact2/Icon");
    const Ref<EquipmentData> mushroom = MakeItem("items/artifacts/madcap_mushroom");
    PlayerProfile().ReceiveNewEquipments({mushroom}, false);
    PlayerProfile().EquipEquipment(SlotIndex::Artifacts2, *mushroom, true);
    // The skill is taken away after equipping, so the icon has to come from the item itself and
    // the cooldown has to read 0.
    mushroom.As<ArtifactData>()->SetupSkill(nullptr);
    Step(2);
    EXPECT_EQ(iconOf("Artifact2/Icon"), mushroom->ButtonIcon().Get());
    EXPECT_EQ(iconOf("Artifact1/Icon"), empty);
    EXPECT_EQ(FillOf("Artifact2/Cooldown"), 0);
}

TEST_F(ControlsTest, ASummonersButtonGlowsAndCountsDownToThePetsNextWarp) {
    const Ref<EquipmentData> horn = MakeItem("items/artifacts/wolf_horn");
    PlayerProfile().ReceiveNewEquipments({horn}, false);
    PlayerProfile().EquipEquipment(SlotIndex::Artifacts1, *horn, true);
    const Ref<SummonPetSkill> summon = dynamic_cast<SummonPetSkill*>(Hero().ArtifactSkill(SlotIndex::Artifacts1));
    ASSERT_TRUE(summon);
    // The skill may not be ready right after equipping, so up to 60 seconds are allowed.
    ASSERT_TRUE(StepUntil([&] { return summon->Available(); }, 60));

    right.Tap("Actions/Artifact1");
    StepSeconds(1.5);
    EXPECT_NO_THROW(FindWidget("Artifact1/Rim"));
    EXPECT_GT(summon->WarpRatio(), 0);
    // With the pet out, the fill has to match the pet's warp ratio.
    EXPECT_FLOAT_EQ(FillOf("Artifact1/Cooldown"), summon->WarpRatio());
}

TEST_F(ControlsTest, TheMainButtonOffersAHandWhileThereIsSomethingToUse) {
    const Image& icon = *FindWidget("Attack/Icon").GetComponent<Image>();
    for (const bool offered : {true, false}) {
        // The signal is invoked by hand, so no real object has to be near the hero.
        Get<InteractableManager>("heroes/controls/interactables").OnStateChanged.Invoke(offered);
        EXPECT_EQ(icon.GetSprite(), &Get<Sprite>(offered ? "icons/interact" : "icons/attack"));
    }
}

TEST_F(ControlsTest, ThePauseButtonIsReachedThroughTheControlsAndFreezesTheRun) {
    right.Tap("Safe/Pause");
    Step(30);
    EXPECT_EQ(Time::Scale(), 0);
    // While the run is frozen the attack button must be out of reach, and it must come back with
    // the resume.
    EXPECT_FALSE(CanTouch("Actions/Attack"));
    right.Tap("Buttons/Resume");
    Step(30);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(CanTouch("Actions/Attack"));
}

TEST_F(ControlsTest, TheEndButtonAppearsWithVictoryAndLeadsHome) {
    // Checked first, so that its later presence can be put down to the finished tasks.
    EXPECT_FALSE(CanTouch("Safe/EndGame"));
    FinishTasks();
    ASSERT_TRUE(StepUntil([] { return CanTouch("Safe/EndGame"); }));
    EXPECT_EQ(ActiveChildren("Markers"), 0);
    right.Tap("Safe/EndGame");
    WaitForRoom("missions/home/config");
}

using FixedStickTest = EngineTest;

TEST_F(FixedStickTest, TheTouchItselfDeflectsItAndDisablingLetsGo) {
    Load(R"(
screen:
  base: ui/kit/screen
  children:
    Base:
      RectTransform: {size: 200}
      Image: {}
      OnScreenFixedStick: {m_ControlPath: screen/move, parentRect: ., handleRect: ./Knob}
      children: {Knob: {RectTransform: {size: 20}}}
)");
    const auto& move = Get<InputAction>("input/move");
    SceneObject& screen = Spawn<SceneObject>("screen");
    Step();
    Touch finger{*this};
    finger.PressAt({640 - 25, 360});
    Step();
    // No drag has happened yet: 25 left of the centre gives half, so 50 is full deflection.
    EXPECT_NEAR(move.ReadValue().x, -0.5f, 1e-3f);

    // The finger is still down while the stick goes off and on, so the drag that follows belongs
    // to a touch it no longer follows.
    screen.SetActive(false);
    screen.SetActive(true);
    finger.MoveBy({-50, 0}, 2);
    EXPECT_EQ(move.ReadValue(), Vec2(0));
    EXPECT_EQ(FindWidget("Knob").AnchoredPosition(), Vec2(0));
}

} // namespace Testing

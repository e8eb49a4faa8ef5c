/*
 * Drives a hero through buttons and sticks and checks which skill runs, where it aims and what it
 * costs. The fixture equips a sword whose three combo skills are probes that log the calls they
 * receive, so a test can read both the current title and the history. Presses go through the input
 * layer and take effect as frames are stepped. Much here hangs on the chain window, the moment in
 * a skill from which the next one may start, so the tests wait for it or count frames up to it.
 */
#include "engine/Animation/Animator.h"
#include "engine/Render/Camera.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Actor/Player/PlayerStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Interactables/BaseInteractable.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Items/ArtifactData.h"
#include "game/Items/WeaponData.h"
#include "tests/support/ArenaTest.h"
#include "tests/support/ProbeSkill.h"

namespace Quorvane2 {
namespace {

using testing::ElementsAre;
using Testing::IsNear;
using Testing::ProbeSkill;

// The least an interactable needs for these tests: it hands itself over as its data.
class Lever : public BaseInteractable {
public:
    Any InteractData() override { return this; }
};

// The markup below names Lever as a component, which relies on this registration.
ENGINE_TYPE(Lever, BaseInteractable) {}

class PlayerControlsTest : public Testing::ArenaTest {
protected:
    PlayerControlsTest() {
        // The skill settings carry the tests: only the first sword skill and the charm may be cut
        // short by a roll. The finite sword inherits everything else but has a single skill and
        // does not start over.
        Load(R"(
item: {abstract: true, isUniversalClass: true, baseDamage: {baseValue: 10}, infiniteCombo: true}
sword:
  type: WeaponData
  base: item
  id: probe_sword
  attachConfigs: [{slot: Sword, weaponTemplate: weapons/objects/sword}]
  normalCombo:
    - {type: ProbeSkill, title: first, clip: sword_1, canRollCancel: true, range: 6}
    - {type: ProbeSkill, title: second, clip: sword_2}
    - {type: ProbeSkill, title: third, clip: sword_3}
finite: {base: sword, id: probe_finite, infiniteCombo: false, normalCombo: [{type: ProbeSkill, title: only, clip: sword_1}]}
bow:
  type: WeaponData
  base: item
  id: probe_bow
  isRangedWeapon: true
  ammoPerBundle: 8
  coolDown: 1
  normalCombo: [{type: ProbeSkill, title: shot, clip: bow_shot}]
charm:
  type: ArtifactData
  id: probe_charm
  isUniversalClass: true
  skill: {type: ProbeSkill, title: charm, clip: sword_3, cooldown: 5, canPerformingUseSkill: true, canRollCancel: true}
lever:
  Lever: {requireButton: true, radius: 2, playerVariable: variables/player, interactableManager: heroes/controls/interactables}
)");
        SpawnHero();
        Equip("sword");
    }

    std::string Current() const { return Hero().CurrentSkill() ? Hero().CurrentSkill()->Title() : ""; }
    // The cast throws if the skill is not a probe. The log is returned by reference, so a caller
    // sees the entries as they are at that time.
    std::vector<std::string>& LogOf(Skill* skill) { return dynamic_cast<ProbeSkill&>(*skill).log; }
    void AwaitChainWindow() {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(StepUntil([&] { return Hero().IsCanMoveNextSkill(); }, 2));
    }
    void AwaitIdle() {
        ASSERT_TRUE(StepUntil([&] { return Hero().IsIdle(); }, 3));
    }
};

TEST_F(PlayerControlsTest, AComboGoesOnAcrossAShortPauseOnly) {
    Tap("attack");
    Skill* first = Hero().CurrentSkill();
    EXPECT_EQ(Current(), "first");
    Tap("attack");
    EXPECT_EQ(Current(), "first") << "far too early";
    AwaitIdle();
    EXPECT_THAT(LogOf(first), ElementsAre("perform", "hit", "end", "stop")) << "each clip event arrives once";

    // A pause of 1.5 seconds after the skill keeps the combo going, so the second skill follows.
    StepSeconds(1.5);
    Tap("attack");
    EXPECT_EQ(Current(), "second");
    AwaitChainWindow();
    Tap("attack");
    EXPECT_EQ(Current(), "third");
    AwaitIdle();

    // After the third skill this press starts the round again. Had the combo lived through the 2.5
    // seconds below, the next title would be the second; the first shows that it was dropped.
    Tap("attack");
    AwaitIdle();
    StepSeconds(2.5);
    Tap("attack");
    EXPECT_EQ(Current(), "first");
}

TEST_F(PlayerControlsTest, ASpentFiniteComboIsRenewedByARoll) {
    Equip("finite");
    Tap("attack");
    AwaitIdle();
    // The only skill is spent and the combo is not infinite, so the press does nothing until a
    // roll renews it.
    Tap("attack");
    EXPECT_EQ(Current(), "");
    Tap("roll");
    AwaitChainWindow();
    Tap("attack");
    EXPECT_EQ(Current(), "only");
}

TEST_F(PlayerControlsTest, APressIsKeptForAMomentOnly) {
    Press("attack");
    int framesToWindow = 0;
    // Measures the frames up to the chain window, so that the presses below can be placed relative
    // to it without relying on the clip's length.
    for (Step(); !Hero().IsCanMoveNextSkill(); Step()) ++framesToWindow;
    Release("attack");

    for (const auto& [framesEarly, expected] : {std::pair(2, "second"), {4, "first"}}) {
        // Long enough for the combo to lapse, so both passes begin with the first skill.
        StepSeconds(4);
        Tap("attack");
        // Places the second press the given number of frames before the window. Two frames early
        // it is remembered and starts the second skill; four frames early it has been forgotten
        // when the window opens.
        Step(framesToWindow - framesEarly - 1);
        Tap("attack");
        Step(framesEarly + 1);
        EXPECT_EQ(Current(), expected) << framesEarly;
    }
}

TEST_F(PlayerControlsTest, ARollCutsShortOnlyASkillThatAllowsIt) {
    Tap("attack");
    Skill* first = Hero().CurrentSkill();
    Tap("roll");
    EXPECT_EQ(Current(), "Roll");
    EXPECT_THAT(LogOf(first), testing::IsSupersetOf({"cancel", "stop"}));
    StepSeconds(2);

    Tap("attack");
    AwaitChainWindow();
    Tap("attack");
    // The second skill does not allow a roll to cut it short, so it stays current.
    Tap("roll");
    EXPECT_EQ(Current(), "second");

    Steer({1, 0});
    // With the stick held, the hero walks as soon as the window opens and does not wait for the
    // skill to end.
    AwaitChainWindow();
    Step();
    EXPECT_TRUE(IsIn<PlayerMoveState>(Hero())) << "walking skips the recovery";
    EXPECT_FALSE(Hero().Attacking());
}

TEST_F(PlayerControlsTest, WithoutAMeleeWeaponTheSkillStateHoldsStill) {
    Tap("attack");
    // The weapon is taken away in the middle of the attack. The first skill would otherwise give
    // way to a roll, but now the roll is refused, and the state is still the same after three
    // seconds.
    Hero().SetWeapon(nullptr);
    Tap("roll");
    EXPECT_EQ(Current(), "first");
    StepSeconds(3);
    EXPECT_TRUE(IsIn<PlayerUseSkillState>(Hero()));
}

TEST_F(PlayerControlsTest, AShotCostsAnArrowAndCoolsDownOnceTheButtonIsLetGo) {
    Equip("bow");
    auto& run = Get<RunData>("profile/run");
    // The bundle is stored as a share of 8 arrows, so this is three arrows. Eighths are exact in
    // binary floating point, which allows the exact comparisons below.
    run.SetArrowBundle(3 / 8.0f);
    Press("attack_range");
    Step();
    // Taken while the button is down, as it identifies this very press when the release is asked
    // about later.
    const int pressIndex = Hero().CurrentSkill()->InputIndex();
    StepSeconds(2);
    EXPECT_EQ(run.ArrowBundle(), 2 / 8.0f);
    // Two seconds have passed against a cooldown of one, yet the ratio is still full: the cooldown
    // waits for the release.
    EXPECT_EQ(Hero().RangeAttackCoolDownRatio(), 1);
    EXPECT_FALSE(Hero().GetChargingInputRelease(pressIndex, InputSkillIndex::RangeWeaponAttack));
    Release("attack_range");
    Step();
    EXPECT_TRUE(Hero().GetChargingInputRelease(pressIndex, InputSkillIndex::RangeWeaponAttack));
    Tap("attack_range");
    EXPECT_EQ(Current(), "");

    // With few arrows left, a chance of 0.3 counts double.
    AddStat("NonConsumeAmmoChance", 0.3f);
    for (const auto& [roll, arrowsLeft] : {std::pair(0.55f, 2.0f), {0.65f, 1.0f}}) {
        // Longer than the cooldown of 1, so each shot is allowed. The chance is 0.6 after
        // doubling: a roll of 0.55 spares the arrow and leaves 2, while 0.65 spends it and leaves
        // 1.
        StepSeconds(1.5);
        EngineRandom().Script({roll});
        Tap("attack_range");
        EXPECT_EQ(run.ArrowBundle(), arrowsLeft / 8);
    }
    // An arrow is left, so it is not an empty bundle that forbids the next shot; one has just been
    // fired.
    EXPECT_FALSE(Hero().CanUseRangedWeapon());
}

TEST_F(PlayerControlsTest, AnArtifactHearsASecondPressAndThenCoolsDown) {
    Skill* skill = dynamic_cast<ArtifactData&>(Equip("charm", SlotIndex::Artifacts2)).RuntimeSkill();
    Step();
    Tap("artifact1");
    EXPECT_EQ(Current(), "");
    Tap("artifact2");
    EXPECT_EQ(skill->GetInputSkillIndex(), InputSkillIndex::Artifact2);
    // The charm may be used while it is being performed, so this press reaches the running skill
    // as "again" and does not start it anew.
    Tap("artifact2");
    EXPECT_THAT(LogOf(skill), testing::Contains("again"));

    AwaitIdle();
    EXPECT_FALSE(Hero().CheckArtifactCanUse(SlotIndex::Artifacts2));
    // Names the charm as the exception, so even a full refund leaves it cooling down. The half
    // granted next takes 2.5 of its 5 seconds, and the wait of 2.6 covers the rest.
    Hero().PlayerItemBridge()->UpdateArtifactSkillCoolDownPercentExceptId(1, "probe_charm");
    EXPECT_FALSE(skill->Available());
    Hero().PlayerItemBridge()->UpdateArtifactSkillCoolDownPercent(0.5f);
    StepSeconds(2.6);
    EXPECT_TRUE(Hero().CheckArtifactCanUse(SlotIndex::Artifacts2));
}

TEST_F(PlayerControlsTest, TheAttackButtonTakesUpAnOfferFirst) {
    int pulls = 0;
    Spawn<Lever>("lever").OnInteract.Add(&Hero(), [&](BaseInteractable&, const Any&) { ++pulls; });
    // Lets the lever make its offer before the button is pressed. The first press then pulls it
    // without attacking, and the second attacks without pulling it again.
    Step();
    Tap("attack");
    EXPECT_EQ(Current(), "");
    Tap("attack");
    EXPECT_EQ(Current(), "first");
    EXPECT_EQ(pulls, 1);
}

TEST_F(PlayerControlsTest, AnAutomaticWalkIgnoresTheButtons) {
    int arrivals = 0;
    Hero().OnAutoMoveComplete.Add(&Hero(), [&] {
        ++arrivals;
        // The walk is ended from within its own completion event, and the event must still come
        // just once.
        Hero().StopAutoMove();
    });
    Hero().AutoMove({-4, 0, 2});
    Step(5);
    Tap("attack");
    EXPECT_EQ(Current(), "");
    StepSeconds(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(-4, 0, 2), 0.15f));
}

TEST_F(PlayerControlsTest, TheSticksAreRelativeToTheCamera) {
    // Facing right and tilted down. The tilt must drop out, so stick up means right in the world
    // and stick right means back. The slight push of 0.2 still gives a direction of full length.
    FindObjectOfType<Camera>()->GetTransform().SetEulerAngles({50, 90, 0});
    Steer({0, 1});
    Step();
    EXPECT_THAT(Hero().GetMoveDirection(), IsNear(Axis::Right));
    Hero().HandleAim({0.2f, 0});
    Step();
    EXPECT_THAT(Hero().AimedDirection(), IsNear(Axis::Back));
}

TEST_F(PlayerControlsTest, AimAssistTakesTheNearestOrByHandTheStraightest) {
    auto& behind = SpawnDummy({0, 0, -2});
    auto& ahead = SpawnDummy({1, 0, 5});
    auto& aside = SpawnDummy({3, 0, 0});
    Step();
    // At a distance of 2 this one is nearest, against 3 and about 5.1, and being behind the hero
    // does not matter.
    EXPECT_EQ(Hero().AimedEnemy(), &behind);
    EXPECT_THAT(Hero().AimedDirection(), IsNear(Axis::Back, 0.05f));

    // Aiming by hand ranks by angle: the far dummy is about 11 degrees off the stick, the one at
    // the side 90.
    Hero().HandleAim({0, 1});
    Step();
    EXPECT_EQ(Hero().AimedEnemy(), &ahead);

    // With no enemy within 120 degrees, a breakable will do.
    ahead.SetIsInvisible(true);
    aside.RemoveFromAllyCollection();
    Step();
    EXPECT_EQ(Hero().AimedEnemy(), nullptr);
    // The same dummy, no longer an enemy, is accepted at 90 degrees once it counts as breakable.
    Hero().GetTeamConfig()->breakableCollection->Add(aside);
    Step();
    EXPECT_EQ(Hero().AimedEnemy(), &aside);
}

TEST_F(PlayerControlsTest, TheAllyButtonAimsAtAFriendOrElseAtTheHero) {
    SpawnDummy({0, 0, 2});
    Tap("ally_buff");
    // The dummy in front is an enemy and is passed over; with no friend about, the hero is its own
    // target.
    EXPECT_EQ(Hero().AimedEnemy(), &Hero());
    auto& companion = SpawnDummy({3, 0, 0});
    Hero().AllyCollection().Add(companion);
    Step();
    EXPECT_EQ(Hero().AimedEnemy(), &companion);
}

TEST_F(PlayerControlsTest, LettingGoOfADraggedButtonKeepsTheAimForTheSkill) {
    Press("attack");
    Step();
    Hero().HandleAim({1, 0});
    Step();
    Release("attack");
    Step(2);
    // The hero's own aim has already sprung back, while the skill started by the press keeps the
    // dragged direction.
    EXPECT_THAT(Hero().AimedDirection(), IsNear(Axis::Forward));
    EXPECT_THAT(Hero().CurrentSkill()->GetAimedDirection(), IsNear(Axis::Right));
}

TEST_F(PlayerControlsTest, AHeroThatHasLeftIsDeafAndMakesWayForTheNext) {
    const float maxHp = Hero().MaxHp();
    Tap("attack");
    Player& old = Hero();
    old.OnExitRoom(false);
    Tap("attack");
    EXPECT_EQ(Current(), "");
    EXPECT_EQ(old.MaxHp(), maxHp);
    // Cleaned up twice, so that a repeated call on the same object is covered too.
    for (int times = 0; times < 2; ++times) Get<Pools>("shared/pools").CleanUp(old.GetSceneObject());

    Player& next = SpawnHero();
    // The old hero is destroyed only after the next has taken over, so its teardown must not cut
    // the new one off from the controls or the animator.
    old.GetSceneObject().Destroy();
    Steer({1, 0});
    StepSeconds(0.5);
    EXPECT_EQ(next.GetAnimator()->CurrentState(), "locomotion");
    EXPECT_GT(next.Position().x, 2);
}

} // namespace
} // namespace Quorvane2

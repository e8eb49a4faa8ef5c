/*
 * Tests who a hurt box hits, how hard and when, partly through direct HurtBoxHelper calls and
 * partly by playing whole skills on a hero. The fixture loads its assets and builds one group of
 * two boxes, which the manual tests strike with through Swing. That group remembers its hits
 * between swings, so the order of calls decides the expected damage.
 */
#include "game/Helper/HurtBoxHelper.h"
#include "game/Skills/MeleeSkill.h"
#include "tests/support/CombatTest.h"

namespace {

using namespace Quorvane2;
using testing::ElementsAre;
using Testing::IsNear;
using testing::SizeIs;

class HurtBoxTest : public Testing::CombatTest {
protected:
    HurtBoxTest() {
        Load(R"(
pair:
  HurtBoxGroup: {}
  children:
    Wide:
      HurtBox:
        {radius: 4, damageScale: 2, explosionForce: true, startFrame: 5, endFrame: 8, insideRadiusRatio: 0.5,
         insideDamageScale: 3, overrideInsideDamageForce: true, insideDamageForce: {type: Pull, duration: 1, force: 1}}
    Narrow: {HurtBox: {radius: 3, startFrame: 5}}
whirlwind:
  base: skills/base/melee
  animation: spin
  clip: clips/sword/spin
  moveTowardSpeed: 0
  hurtBoxResetInterval: 0.12
  hurtBoxGroupTemplates: {base: skills/hurt_boxes/smash, with: {from: 6, to: 16, ahead: 0, size: 3}}
  meleeHitsData: {base: skills/base/hit, with: {push: 0}}
lunge: {base: skills/sword/chop, moveTowardSpeed: 0, range: 10, dashFrontOffset: -2}
)");
        // Fills boxes in child order, which the window test relies on: index 0 is Wide, index 1 is
        // Narrow.
        HurtBoxHelper::SetupHurtBoxes(SharedPools(), SpawnHero(), {Get<HurtBoxGroup>("pair")}, groups, boxes);
        foes = LayerMask::Named({"Hitbox_2"});
    }

    void Swing(bool clear, const IDamageTaker* excluded = nullptr) {
        HurtBoxHelper::ExecuteManualHurtBox({}, Axis::Forward, foes,
                                            CombinedDamageData::Combine(Hero().GetDamageSourceData(), RawDamage(10)),
                                            clear, boxes, {}, excluded);
    }

    LayerMask foes;
    HurtBoxGroups groups;
    HurtBoxes boxes;
};

TEST_F(HurtBoxTest, AGroupHitsEachTakerOnceUntilItIsCleared) {
    auto& near = SpawnDummy({0, 0, 1.9f});
    auto& far = SpawnDummy({-3, 0, 0});
    Swing(false);
    Swing(false);
    EXPECT_TRUE(HurtBoxHelper::ExecuteManualHurtBoxCheck(foes, boxes));
    // Clearing takes effect before this swing lands, so far is hit a second time, while near is
    // left out as the excluded taker.
    Swing(true, &near);

    // Wide's inner radius is 4 * 0.5 = 2. At 1.9 near takes 10 * 3 = 30, and only once although
    // both boxes reach it; far, at 3, takes 10 * 2 = 20.
    EXPECT_THAT(Damages(near), ElementsAre(30));
    EXPECT_EQ(near.hits[0].damageForce.type, DamageForceType::Pull);
    EXPECT_THAT(Damages(far), ElementsAre(20, 20));
    EXPECT_THAT(far.hits[0].damageForce.hitDirection, IsNear(Axis::Left));
}

TEST_F(HurtBoxTest, AWindowIsNeverSkippedAndNeedsBothEnds) {
    const struct {
        float last, current, extra;
        bool live;
    } cases[] = {{0, 4, 0, false},       {4, 6.5f, 0, true},    {6.5f, 8.4f, 0, true},
                 {8.4f, 9.1f, 0, false}, {8.4f, 9.1f, 1, true}, {2, 12, 0, true}};
    for (const auto& [last, current, extra, live] : cases) {
        EXPECT_EQ(boxes[0]->IsLive(last, current, extra), live) << last << " to " << current;
        // Narrow sets no endFrame, so it is live in none of these steps.
        EXPECT_FALSE(boxes[1]->IsLive(last, current, extra));
    }
}

TEST_F(HurtBoxTest, AResetIntervalLetsALongSwingHitAgain) {
    auto& dummy = SpawnDummy({0, 0, 1.5f});
    Hero().UseSkill(Learn(Hero(), "whirlwind"));
    StepSeconds(1);
    EXPECT_THAT(dummy.hits, SizeIs(testing::AnyOf(3, 4)));
}

TEST_F(HurtBoxTest, ALungeStopsShortOfItsEnemyAndIgnoresADistantOne) {
    auto& dummy = SpawnDummy({0, 0, 7});
    auto& lunge = Learn(Hero(), "lunge");
    // The enemy at 7 comes first because it leaves the hero at the origin for the next row. There
    // the dash ends at 5 - 2 = 3, from dashFrontOffset.
    for (const auto [distance, expected] : {std::pair(7.0f, 0.0f), {5, 3}}) {
        dummy.Warp({0, 0, distance});
        Hero().SetAimedEnemy(&dummy);
        Hero().UseSkill(lunge);
        StepSeconds(1);
        EXPECT_NEAR(Hero().Position().z, expected, 0.35f);
    }
}

TEST_F(HurtBoxTest, MasksSwitchSides) {
    LayerMask layers = LayerMask::Named({"Hurbox_1", "Hitbox_2", "Wall"});
    HurtBoxHelper::SwitchDamageLayer(layers);
    HurtBoxHelper::SwitchHitBoxLayer(layers);
    EXPECT_EQ(layers, LayerMask::Named({"Hurbox_2", "Hitbox_1", "Wall"}));
}

} // namespace

/*
 * Checks weapon objects attached to a holder: shot range, aim lines, beam length and parts shown
 * by visual setters. Weapons come from shared pools through SkillHelper, which must also take them
 * back without leaving lines or children on the holder. The tests call weapon methods directly and
 * look at the resulting transforms, line renderers and active flags.
 */
#include "engine/Effects/LineRenderer.h"
#include "game/Helper/SkillHelper.h"
#include "game/Skills/Weapons/RangedWeapon.h"
#include "game/Skills/Weapons/WeaponVisual.h"
#include "tests/support/ArenaTest.h"

namespace Quorvane2 {
namespace {

using Testing::IsNear;

class WeaponObjectTest : public Testing::ArenaTest {
protected:
    Weapons Attach(IEquipmentAttachable& holder, const std::string& weapon, WeaponAttachSlotType slot) {
        return SkillHelper::AttachWeapons(Get<Pools>("shared/pools"), holder, nullptr, {{slot, Get<Weapon>(weapon)}},
                                          false);
    }
};

TEST_F(WeaponObjectTest, AShotEndsOnTheCircleAroundItsShooter) {
    // The muzzle is one unit ahead of the shooter, so a forward shot has 9 left of 10 and a
    // backward shot has 11. Height is ignored; counting the 1 unit of y would give slightly less
    // than 9.
    EXPECT_FLOAT_EQ(SkillHelper::CalculateShootRange({5, 1, 1}, {5, 0, 0}, Axis::Forward, 10), 9);
    EXPECT_FLOAT_EQ(SkillHelper::CalculateShootRange({5, 1, 1}, {5, 0, 0}, Axis::Back, 10), 11);
    // A zero direction logs an error and gives the same result as forward. Straight up has no
    // horizontal part, so the calculation yields NaN, which is logged, and the full range comes
    // back. The two errors are expected in that order.
    EXPECT_FLOAT_EQ(SkillHelper::CalculateShootRange({5, 1, 1}, {5, 0, 0}, {}, 10), 9);
    EXPECT_FLOAT_EQ(SkillHelper::CalculateShootRange({5, 1, 1}, {5, 0, 0}, Axis::Up, 10), 10);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Zero direction", "Range is NaN"));
}

TEST_F(WeaponObjectTest, ABowFansItsAimLinesAndLeavesNothingBehind) {
    auto& holder = SpawnDummy({});
    EXPECT_THAT(Attach(holder, "weapons/objects/bow", WeaponAttachSlotType::None), testing::IsEmpty());
    // Taken after the attempt with no slot and before the real one, so it is the count that
    // detaching must restore.
    const int children = holder.GetTransform().ChildCount();
    const Weapons weapons = Attach(holder, "weapons/objects/bow", WeaponAttachSlotType::Bow);
    Weapon& bow = *weapons.at(0);
    EXPECT_FALSE(bow.IsShown());
    EXPECT_THAT(bow.LauncherPosition(), IsNear(Vec3(0, 1, -0.6f), 0.1f));

    bow.ShowIndicator(Axis::Back, {}, 10, 3, 15);
    std::vector<float> angles;
    for (const auto* line : FindObjectsOfType<LineRenderer>()) {
        // Rounding lets the angles be compared as whole degrees.
        angles.push_back(std::round(SignedAngle(Axis::Back, line->GetPosition(1) - line->GetPosition(0), Axis::Up)));
    }
    EXPECT_THAT(angles, testing::UnorderedElementsAre(-15, 0, 15));
    // A new call replaces the earlier lines, so one is left, not four.
    bow.ShowIndicator(Axis::Back, {}, 10, 1, 15);
    EXPECT_EQ(FindObjectsOfType<LineRenderer>().size(), 1);

    SkillHelper::DetachWeapons(Get<Pools>("shared/pools"), weapons, false);
    Step();
    EXPECT_THAT(FindObjectsOfType<LineRenderer>(), testing::IsEmpty());
    EXPECT_EQ(holder.GetTransform().ChildCount(), children);
}

TEST_F(WeaponObjectTest, ABeamIsStretchedOnlyWhileItFires) {
    Load(
        "laser: {LaserWeapon: {localLauncher: ., laserLauncher: ./Beam, normalLaserDistance: 2}, children: {Beam: "
        "{}}}");
    auto& laser = *Attach(SpawnDummy(), "laser", WeaponAttachSlotType::Staff).at(0).As<LaserWeapon>();
    const Transform& beam = *laser.GetTransform().Find("Beam");

    // The distance is ignored until Shoot is called, so the scale stays at 1.
    laser.UpdateLaserDistance(8, false, {});
    EXPECT_EQ(beam.LocalScale().z, 1);
    laser.Shoot();
    laser.UpdateLaserDistance(8, false, {});
    // The scale is the distance divided by the beam's normal length: 8 / 2 = 4.
    EXPECT_EQ(beam.LocalScale().z, 4);
    // A distance of 0 does not shrink the beam to nothing; it gets a scale of 30, which is 60
    // units at a normal length of 2.
    laser.UpdateLaserDistance(0, false, {});
    EXPECT_EQ(beam.LocalScale().z, 30);
    laser.OnStopUse();
    EXPECT_FALSE(beam.GetSceneObject().ActiveSelf());
}

TEST_F(WeaponObjectTest, AVisualSetterShowsItsPartsWhenBoundAndAgainWhenTheBuffsChangeIfItListens) {
    Load(R"(
glow:
  children:
    Eager: {WeaponVisualSetter: {listenEvent: true, defaultVisual: {visuals: ./Part}}, children: {Part: {active: false}}}
    Idle: {WeaponVisualSetter: {defaultVisual: {visuals: ./Part}}, children: {Part: {active: false}}}
)");
    Player& hero = SpawnHero();
    const SceneObject& glow = Spawn("glow");
    const auto part = [&](const char* setter) -> SceneObject& {
        return glow.GetTransform().Find(setter)->Find("Part")->GetSceneObject();
    };
    EXPECT_TRUE(part("Eager").ActiveSelf() && part("Idle").ActiveSelf()) << "shown when enabled";

    WeaponVisualSetter::Bind(&hero, glow);
    // Both parts are hidden after binding, so whatever is visible after the event was shown by the
    // event itself.
    for (const char* setter : {"Eager", "Idle"}) part(setter).SetActive(false);
    hero.OnBuffChangedEvent().Invoke();
    EXPECT_TRUE(part("Eager").ActiveSelf());
    EXPECT_FALSE(part("Idle").ActiveSelf());

    part("Eager").SetActive(false);
    // ActiveSelf reads the part's own flag, not its parent's, so switching off the setter cannot
    // by itself make the last check pass.
    glow.GetTransform().Find("Eager")->GetSceneObject().SetActive(false);
    hero.OnBuffChangedEvent().Invoke();
    EXPECT_FALSE(part("Eager").ActiveSelf()) << "a switched-off setter no longer listens";
}

} // namespace
} // namespace Quorvane2

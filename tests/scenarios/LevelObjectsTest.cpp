/*
 * Builds small yards from inline object descriptions and walks the hero through gates, sub-maps,
 * locked doors, bridges, ladders and elevators. Play sets up the yard, UseFrom places the hero and
 * uses what is there, and the results are read from the hero's position, the navigation mesh and
 * the events raised. Whether a way is open is judged by path finding rather than by an object's
 * own flag, so barriers have to clear the mesh too. Since many of these objects work over time,
 * the waits between the checks are part of what is tested.
 */
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Navigation/NavMesh.h"
#include "framework/UI/Screens/Overlays.h"
#include "game/GamePlay/Interactables/Elevators.h"
#include "game/GamePlay/Interactables/Locks.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"
#include "tests/support/Profile.h"
#include "tests/support/YardTest.h"

namespace {

using namespace Quorvane2;
using Testing::Arena;
using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

/// Notes what a channel says in a log that others share, so that the order between them shows.
class Noting : public Object, public Velmora::IEventListener<bool> {
public:
    // Starts listening at once and keeps a pointer to the log, which the caller owns and which
    // must outlive this object.
    Noting(BooleanEvent& channel, std::string name, std::vector<std::string>& log) : name(std::move(name)), log(&log) {
        channel.AddListener(this);
    }
    void OnEventRaised(const bool& on) override { log->push_back(name + (on ? " on" : " off")); }

private:
    std::string name;
    std::vector<std::string>* log;
};

class LevelObjectsTest : public Testing::YardTest {
protected:
    // Each gate names the other by a path relative to itself, so the pair leads both ways.
    static constexpr auto PairOfGates = R"(
      Near: {base: objects/gates/pair, with: {to: ../Far}, position: [4, 0, -4]},
      Far: {base: objects/gates/pair, with: {to: ../Near}, position: [-4, 0, 6.5]})";
    // The cellar lies 200 units off to the side, so a position tells which scene the hero is in.
    // Its exit shares the identity way_in with the entrance, which ties the two together, while
    // the scene called empty has no children at all.
    static constexpr auto Cellar = R"(
way_in: {type: Identity}
empty: {type: Scene}
cellar:
  type: Scene
  children:
    Floor: {position: [200, 0, 0], NavMeshFloor: {size: [20, 20]}}
    Start: {position: [200, 0, -5], SpawnPosition: Player}
    Exit: {base: objects/gates/dungeon_exit, with: {entrance: way_in}, position: [200, 0, 3]})";

    static std::string EntranceTo(const std::string& scene) {
        return "In: {base: objects/gates/dungeon_entrance, with: {entrance: way_in, scene: " + scene + "}}";
    }

    // Asks for a path straight across the yard. A partial path, which ends at an obstacle, does
    // not count.
    static bool CanCross() {
        return NavMesh::CalculatePath({0, 0, -5}, {0, 0, 5}).status == NavMeshPathStatus::Complete;
    }

    // Inactive objects are searched too, because the screen may be switched off when it is clear.
    // An inactive image counts as 0 whatever its alpha. A BlackScreen has to exist.
    static float Darkness() {
        const auto* screen = FindObjectOfType<BlackScreen>(Inactive::Include);
        const auto* image = screen->GetComponentInChildren<Image>(Inactive::Include);
        return image->IsActiveAndEnabled() ? image->GetColor().a : 0;
    }

    SceneObject& Named(const char* name) { return CurrentRoom().GetTransform().FindDescendant(name)->GetSceneObject(); }
    bool IsOffered() { return Get<InteractableManager>("heroes/controls/interactables").IsInteracting(); }
    auto Overhear(const char* channel) { return New<Testing::Overhearing<bool>>(Get<BooleanEvent>(channel)); }

    // Follows one whole passage: the hero has to vanish upon use and appear again. The extra
    // second lets the walk out of the gate and the fade finish before both are checked.
    void PassThroughFrom(const Vec3& position) {
        UseFrom(position);
        ASSERT_TRUE(Hero().IsInvisible());
        ASSERT_TRUE(StepUntil([&] { return !Hero().IsInvisible(); }));
        StepSeconds(1);
        EXPECT_FALSE(Hero().IsAutoMoving());
        EXPECT_EQ(Darkness(), 0);
    }
};

TEST_F(LevelObjectsTest, PairedGatesLeadThereAndBack) {
    Play({.objects = PairOfGates, .band = '~'});
    std::vector<std::string> told;
    const auto hud = New<Noting>(Get<BooleanEvent>("run/events/toggle_hud"), "hud", told);
    const auto camera = New<Noting>(Get<BooleanEvent>("run/events/camera_follow"), "camera", told);
    PassThroughFrom({4, 0, -6});
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(-4, 0, 3.8f), 0.3f));
    // The two are switched back on in the reverse order, with the camera first off and last on.
    EXPECT_THAT(told, ElementsAre("camera off", "hud off", "hud on", "camera on"));
    EXPECT_FALSE(IsOffered());
    EXPECT_FALSE(NavMesh::SamplePosition({-4, 0, 6.5f}, 0.3f)) << "the doorway is shut to others again";

    PassThroughFrom({-4, 0, 4.5f});
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(4, 0, -6.7f), 0.3f));
}

TEST_F(LevelObjectsTest, LeavingInMidPassageDoesNotLeaveTheScreenBlack) {
    Play({.objects = PairOfGates});
    UseFrom({4, 0, -6.3f});
    // Waits until the fade is clearly under way, so that the gate is destroyed in the middle of
    // darkening the screen.
    ASSERT_TRUE(StepUntil([&] { return Darkness() > 0.3f; }));
    Named("Near").Destroy();
    StepSeconds(1);
    EXPECT_EQ(Darkness(), 0);
}

TEST_F(LevelObjectsTest, AnExitKeepsTheHeroAndNeverDarkensTheScreen) {
    Play({.objects = "Exit: {base: objects/gates/exit}"});
    int entered = 0;
    Only<WarpGateInteractable>().OnDoorEnter.Add(nullptr, [&] { ++entered; });
    UseFrom({0, 0, -2});
    // Expected to run its full time: a single moment of darkness within it would make the result
    // true.
    EXPECT_FALSE(StepUntil([&] { return Darkness() > 0; }, 2));
    EXPECT_EQ(entered, 1);
    EXPECT_TRUE(Hero().IsInvisible());
    EXPECT_FALSE(Hero().IsAutoMoving());
}

TEST_F(LevelObjectsTest, ASubMapIsEnteredAndLeftTwice) {
    Play({.objects = EntranceTo("cellar"), .entries = Cellar});
    const auto left = Overhear("run/events/sub_map_left");
    const std::size_t scenes = Scenes::All().size();
    for (int visit = 0; visit < 2; ++visit) {
        PassThroughFrom({0, 0, -2});
        EXPECT_THAT(Hero().Position(), IsNear(Vec3(200, 0, -5), 0.3f));
        PassThroughFrom({200, 0, 1});
        EXPECT_THAT(Hero().Position(), IsNear(Vec3(0, 0, -2.7f), 0.3f));
        // The count is back at its starting value after each visit, so the sub-map has been
        // unloaded and does not pile up.
        EXPECT_EQ(Scenes::All().size(), scenes);
    }
    // Each visit raises false on the way in and true on the way out.
    EXPECT_THAT(left->heard, ElementsAre(false, true, false, true));
}

TEST_F(LevelObjectsTest, AGateThatLeadsNowhereTurnsTheHeroBack) {
    Play({.objects = EntranceTo("empty"), .entries = Cellar});
    // The scene has neither a start nor an exit, yet the passage still has to end with the hero
    // visible, back in front of the entrance and with one error reported.
    PassThroughFrom({0, 0, -2});
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0, 0, -2.7f), 0.3f));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("leads nowhere")));
}

TEST_F(LevelObjectsTest, TheCheckRejectsAGateThatCannotBePassed) {
    // Builds without playing, as the mistakes are to be found beforehand. One gate is given no
    // target.
    Build({.objects = R"(Lone: {base: objects/gates/gate, position: [4, 0, -4]},
      Wet: {base: objects/gates/exit, position: [-4, 0, 3]})",
           .band = '~'});
    EXPECT_THAT(Mistakes(), testing::UnorderedElementsAre(HasSubstr("needs a targetGate"), HasSubstr("Wet/Outer")));
}

TEST_F(LevelObjectsTest, ALockedDoorWaitsForItsKeyAndUsesItUp) {
    // The door's obstacle is 24 wide, so that no path leads round it and CanCross depends on the
    // door alone.
    Play({.objects = R"(Key: {base: objects/locks/key, position: [6, 0, -5]},
      Door: {base: objects/locks/locked_door, with: {key: ../Key}, NavMeshObstacle: {size: [24, 3, 0.6]}})"});
    UseFrom({0, 0, -2});
    // Without the key, the use must change nothing: the way stays shut and the door is still
    // offered.
    StepSeconds(1);
    EXPECT_FALSE(CanCross());
    EXPECT_TRUE(IsOffered());

    // Standing beside the key picks it up, and walking back lets it trail behind; it should settle
    // 1.2 away, level with the hero's lock position.
    StandAt({5, 0, -5});
    StandAt({0, 0, -2});
    StepSeconds(2);
    const Vec3 toKey = Named("Key").GetTransform().Position() - Hero().LockPosition();
    EXPECT_NEAR(Length(toKey), 1.2f, 0.05f);
    EXPECT_NEAR(toKey.y, 0, 0.05f);

    UseFrom({0, 0, -2});
    EXPECT_FALSE(CanCross()) << "the bars are still going down";
    StepSeconds(1);
    EXPECT_TRUE(CanCross());
    EXPECT_TRUE(Only<ZoneLockDoor>().Opened());
    // The key is used up in both places: the run no longer lists it and its object is gone.
    EXPECT_THAT(CurrentRun().keyInteractables, testing::IsEmpty());
    EXPECT_FALSE(FindObjectOfType<KeyInteractable>());
}

TEST_F(LevelObjectsTest, FreeingAPrisonerOpensTheDoorThatListensForIt) {
    Play({.objects = R"(
      Cage: {base: objects/locks/cage, position: [5, 0, -5], InteractIdentityEventEmitter: {identity: freed}},
      Door: {base: objects/locks/door, ZoneLockDoor: {identity: freed}, NavMeshObstacle: {size: [24, 3, 0.6]}})",
          .entries = "freed: {type: Identity}"});
    // A signal with no identity comes first, to show that the door opens for its own identity and
    // not for just any signal.
    Get<IdentityEvent>("run/events/signal").Raise(nullptr);
    StepSeconds(1);
    EXPECT_FALSE(CanCross());

    const Ref<SceneObject> prisoner = Named("Prisoner");
    UseFrom({3, 0, -5});
    StepSeconds(1);
    EXPECT_TRUE(prisoner);
    EXPECT_TRUE(CanCross());
    // Opened stays false for a door opened by a signal, unlike the one opened with a key, so
    // CanCross is the check that tells here.
    EXPECT_FALSE(Only<ZoneLockDoor>().Opened());
    // The reference turns empty once the prisoner is destroyed, which must come later than the
    // opening of the door.
    EXPECT_TRUE(StepUntil([&] { return !prisoner; }, 2));
    EXPECT_TRUE(NavMesh::SamplePosition({5, 0, -5}, 0.3f)) << "the bars are gone";
}

class BridgeTest : public LevelObjectsTest, public testing::WithParamInterface<std::string> {};

TEST_P(BridgeTest, CanBeWalkedOnceItHasMovedIntoPlace) {
    Play({.objects = "Bridge: {base: objects/crossings/" + GetParam() + ", with: {used: used}}",
          .entries = "used: {type: Identity}",
          .band = '~'});
    EXPECT_FALSE(CanCross());
    UseFrom({0, 0, -4});
    StepSeconds(1);
    // One second after the use the bridge is still moving, so the mesh must not yet offer a way
    // across.
    EXPECT_FALSE(CanCross());
    StepSeconds(1);
    EXPECT_FALSE(IsOffered());
    Arena::Steer({0, 1});
    // Walks across for real, from about -4 to beyond 5, which also proves that the finished bridge
    // carries the hero.
    EXPECT_TRUE(StepUntil([&] { return Hero().Position().z > 5; }, 4));
}

INSTANTIATE_TEST_SUITE_P(Kinds, BridgeTest, testing::Values("broken_bridge", "hidden_bridge"));

TEST_F(LevelObjectsTest, ALadderLeadsUpALedge) {
    Play({.objects = "Ladder: {base: objects/crossings/ladder, position: [0, 0, 1]}", .farSide = '^'});
    UseFrom({0, 0, 0});
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0, 1.2f, 3.6f), 0.3f));
}

TEST_F(LevelObjectsTest, AnElevatorCarriesARunningHeroUpAndBackDown) {
    Play({.objects = "Lift: {base: objects/crossings/gear_elevator, with: {to: [0, 1.2, 6]}, position: [0, 0, -3]}",
          .band = '~',
          .farSide = '^'});
    const auto& lift = Only<RotateGearElevator>();
    const Transform& platform = Named("Platform").GetTransform();
    // The stick stays pushed during the whole ride, to show that steering does not shift the hero
    // on a moving platform.
    Arena::Steer({0.1f, 1});
    UseFrom({0, 0, -3.5f});
    const Vec3 footing = Hero().Position() - platform.Position();
    StepSeconds(2.2);
    EXPECT_FALSE(lift.Interactable());
    // The hero's offset from the platform is the same as at the start, within 0.02, although both
    // have moved.
    EXPECT_THAT(Hero().Position() - platform.Position(), IsNear(footing, 0.02f));
    EXPECT_GT(Angle(Named("Left").GetTransform().LocalRotation(), Quat()), 1);
    // Allows another 0.4 s, so the ride has to end between 2.2 and 2.6 s after the use.
    ASSERT_TRUE(StepUntil([&] { return lift.Interactable(); }, 0.4));
    // The stick is still held, so the hero should walk off by itself once the lift has arrived.
    EXPECT_TRUE(StepUntil([&] { return Hero().Position().z > 6.5f; }, 2));
    EXPECT_NEAR(Hero().Position().y, 1.2f, 0.3f);

    // Let go before the ride down; otherwise the hero would walk off at the bottom and miss the
    // expected spot.
    Arena::Steer({});
    UseFrom({0, 1.2f, 3});
    StepSeconds(3);
    EXPECT_THAT(Hero().Position(), IsNear(Vec3(0, 0, -3), 0.4f));
}

} // namespace

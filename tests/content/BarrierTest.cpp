/*
 * Starts every mission and checks that each raised barrier cuts the floor between its two sides,
 * in the mission's own scene and then in each sub-map behind its gates. Other obstacles are
 * switched off first, so that a closed door cannot hide a way round. For each barrier a path is
 * sought from one side to the other, once with it down, which has to succeed, and once with it up,
 * which has to fail.
 */
#include <fmt/format.h>

#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshObstacle.h"
#include "game/GamePlay/Interactables/WarpGateInteractable.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Quorvane2;

// A barrier shuts the hero in with a fight, or out of what is still to come, only if nothing walks round its ends.
class BarrierTest : public Testing::GameTest {
protected:
    static constexpr float SideDistance = 2.5f; // beyond the hole that the barrier cuts, walkers' margin included
    // Less than `SideDistance`, so a point found on one side cannot lie beyond the barrier's
    // middle: 2.5 - 2 leaves 0.5.
    static constexpr float SideSearch = 2;

    // Both components are needed: a visual without an obstacle cuts no hole in the floor, so there
    // is nothing to check.
    static bool IsBarrier(const SceneObject& object) {
        return object.GetComponent<ZoneBlockerVisual>() && object.GetComponent<NavMeshObstacle>();
    }

    // Doors, cages and broken bridges are taken as open, as most are by the time a barrier rises. A gate's frame stays.
    static void OpenEverythingElse() {
        for (NavMeshObstacle* obstacle : FindObjectsOfType<NavMeshObstacle>()) {
            const SceneObject& object = obstacle->GetSceneObject();
            if (!IsBarrier(object) && !object.GetComponent<WarpGateInteractable>()) obstacle->SetEnabled(false);
        }
    }

    static std::string Route(const NavMeshPath& path) {
        std::string route;
        for (const Vec3& corner : path.corners) route += fmt::format(" ({:.1f}, {:.1f})", corner.x, corner.z);
        return route;
    }

    static void CheckBarriers(const Scene& scene) {
        // Barriers that are still down are inactive, and a plain search could pass over them.
        for (ZoneBlockerVisual* blocker : FindObjectsOfType<ZoneBlockerVisual>(Inactive::Include)) {
            SceneObject& barrier = blocker->GetSceneObject();
            // The search covers all loaded scenes. While a sub-map is loaded, this keeps the
            // mission's own barriers from being checked again under its name.
            if (!IsBarrier(barrier) || barrier.GetScene() != &scene) continue;
            SCOPED_TRACE(scene.Name() + ": " + barrier.Name());
            CheckSeals(barrier);
        }
    }

    // Goes through the barrier along its forward direction, and finally puts it back as it was,
    // raised or not.
    static void CheckSeals(SceneObject& barrier) {
        const bool wasRaised = barrier.ActiveSelf();
        const Vec3 middle = barrier.GetTransform().Position();
        const Vec3 across = Normalized(Flat(barrier.GetTransform().Forward()));
        barrier.SetActive(false);
        const auto near = NavMesh::SamplePosition(middle - across * SideDistance, SideSearch);
        const auto far = NavMesh::SamplePosition(middle + across * SideDistance, SideSearch);
        // A failure here leaves only this function, so the barriers that follow are still checked.
        ASSERT_TRUE(near && far) << "no floor on one of its sides";
        // Without this, two sides that never were connected would pass the check below, whatever
        // the barrier does.
        EXPECT_TRUE(NavMesh::CalculatePath(*near, *far).status == NavMeshPathStatus::Complete)
            << "its two sides are apart even while it is down, so this check says nothing of it";

        barrier.SetActive(true);
        // The same two points are used again, so the barrier is all that differs between the two
        // paths. An incomplete path counts as sealed.
        const NavMeshPath round = NavMesh::CalculatePath(*near, *far);
        EXPECT_FALSE(round.status == NavMeshPathStatus::Complete) << "walked round by" << Route(round);
        barrier.SetActive(wasRaised);
    }

    void CheckSubMaps() {
        for (const WarpGateInteractable* gate : FindObjectsOfType<WarpGateInteractable>()) {
            SceneAsset* subMap = gate->SubMap();
            if (!subMap) continue;
            // The callback writes to these two by reference. `done` is kept apart from `loaded` so
            // that a load that ends with null stops the wait and fails by its own message.
            Scene* loaded = nullptr;
            bool done = false;
            const auto onLoaded = [&](Scene* scene) {
                loaded = scene;
                done = true;
            };
            CurrentRoom().LoadSubMap(AssetRef<SceneAsset>(subMap->ContentName()), {nullptr, onLoaded});
            // A failure here skips the mission's remaining gates, but the test still leaves the
            // mission and goes on to the next.
            ASSERT_TRUE(StepUntil([&] { return done; })) << subMap->ContentName();
            ASSERT_NE(loaded, nullptr) << subMap->ContentName();
            // Needed again, since the sub-map brings obstacles that were not there at the first
            // call.
            OpenEverythingElse();
            CheckBarriers(*loaded);
            // Unloaded before the next gate, so that only one sub-map at a time adds its floor and
            // barriers.
            CurrentRoom().UnloadCurrentSubMap();
            Step();
        }
    }
};

TEST_F(BarrierTest, NoRaisedBarrierOfAnyMissionCanBeWalkedRound) {
    BootToHome();
    for (const auto& mission : PlayerProfile().GetMissionConfigManager().Missions()) {
        StartMission(mission->ContentName());
        OpenEverythingElse();
        CheckBarriers(Scenes::Active());
        CheckSubMaps();
        // Each mission is left and home awaited before the next one starts, so that no scene
        // carries over.
        Monitor().OnExit();
        WaitForRoom("missions/home/config");
    }
}

} // namespace

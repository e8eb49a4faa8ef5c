#include <fmt/format.h>

#include <map>

#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/Terrain.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/Tasks/EventBasedTasks.h"
#include "game/GamePlay/Zones/ZoneBlockerVisual.h"
#include "game/GamePlay/Zones/ZoneConfig.h"
#include "tests/support/GameTest.h"

namespace {

using namespace Quorvane2;

// A player walks to each marker in turn with the stick or the keys: held towards the marker itself, or along the way
// that leads there. Wherever a walker that could get there makes no headway for a second, a player is stuck.
class SnagTest : public Testing::GameTest {
protected:
    static constexpr int StallFrames = 60;
    static constexpr float Headway = 0.3f; ///< Metres in `StallFrames`: less is no headway.
    static constexpr float Arrived = 1.2f;
    static constexpr float Spacing = 3;     ///< Metres between the starts along a way.
    static constexpr float SideStep = 1.5f; ///< How far beside the way a player may be.
    static constexpr float LookAhead = 5;   ///< How far along the way a player looks.
    static constexpr int WaitFrames = 240;
    static constexpr int NudgeFrames = 15;

    std::vector<Vec3> keys;
    std::vector<Vec3> diagonals;

    struct Snag {
        std::string how;
        int task = 0;
        Vec3 at;
        Vec3 towards;
    };

    using Stick = std::function<Vec3(const Vec3&)>;

    NavMeshAgent& MakeWalker() {
        const NavMeshAgent& hero = *Hero().GetComponentInChildren<NavMeshAgent>();
        NavMeshAgent& walker = SceneObject::Create("Walker").AddComponent<NavMeshAgent>();
        walker.speed = Hero().RunSpeed();
        walker.radius = hero.radius;
        return walker;
    }

    static Vec3 Where(const NavMeshAgent& walker) { return walker.GetTransform().Position(); }

    /// Holds the stick as `stick` says from where the walker stands, for at most `frames`. Returns where it made no
    /// headway, if it did not arrive.
    static std::optional<Vec3> Walk(NavMeshAgent& walker, const Vec3& to, int frames, const Stick& stick) {
        std::vector<Vec3> trail;
        for (int frame = 0; frame < frames; ++frame) {
            const Vec3 here = Where(walker);
            if (Length(Flat(to - here)) < Arrived) return {};
            const Vec3 held = Flat(stick(here));
            if (IsZero(held)) return {};
            trail.push_back(here);
            if (trail.size() > StallFrames && Distance(trail[trail.size() - 1 - StallFrames], here) < Headway)
                return here;
            // As the crowd moves one whom nobody hinders: a slide over the mesh.
            walker.Move(Normalized(held) * (walker.speed / 60));
        }
        return {};
    }

    /// Whether a nudge of the stick to either side, and then the stick as before, takes it on towards `to`.
    static bool NudgeFrees(NavMeshAgent& walker, const Vec3& stuck, const Vec3& to, const Stick& stick) {
        constexpr float NudgeDegrees = 35;
        for (const float side : {-1.0f, 1.0f}) {
            walker.Warp(stuck);
            const Vec3 way = Flat(stick(stuck));
            const Vec3 nudged = Quat(Euler(0, side * NudgeDegrees, 0)) * way;
            Walk(walker, to, NudgeFrames, [&](const Vec3&) { return nudged; });
            Walk(walker, to, 90, stick);
            if (Length(Flat(to - Where(walker))) < Length(Flat(to - stuck)) - 1) return true;
        }
        return false;
    }

    /// The ways that the keys walk, alone and in pairs, as the camera stands.
    void ReadKeys() {
        keys.clear();
        diagonals.clear();
        for (int x = -1; x <= 1; ++x) {
            for (int y = -1; y <= 1; ++y) {
                if (x == 0 && y == 0) continue;
                const Vec3 way = Normalized(Hero().ConvertJoystickDirection(Vec2(float(x), float(y))));
                keys.push_back(way);
                if (x != 0 && y != 0) diagonals.push_back(way);
            }
        }
    }

    /// The way a player with the keys goes: the one of the eight that is nearest to `way`.
    Vec3 Keyed(const Vec3& way) const {
        return *std::ranges::max_element(keys, {}, [&](const Vec3& each) { return Dot(each, way); });
    }

    /// The way two keys held together go: the diagonal of the four that is nearest to `way`.
    Vec3 Diagonal(const Vec3& way) const {
        return *std::ranges::max_element(diagonals, {}, [&](const Vec3& each) { return Dot(each, way); });
    }

    /// A point `ahead` metres further along the way than the point of it that is nearest to `here`.
    static Vec3 AheadOnTheWay(const std::vector<Vec3>& corners, const Vec3& here, float ahead) {
        size_t nearestSegment = 0;
        float nearestAlong = 0;
        float nearest = Infinity;
        for (size_t i = 0; i + 1 < corners.size(); ++i) {
            const Vec3 a = Flat(corners[i]);
            const Vec3 span = Flat(corners[i + 1]) - a;
            const float along = Clamp01(Dot(Flat(here) - a, span) / std::max(Dot(span, span), 1e-6f));
            const float distance = Length(a + span * along - Flat(here));
            if (distance < nearest) std::tie(nearest, nearestSegment, nearestAlong) = std::tuple(distance, i, along);
        }
        Vec3 point = corners[nearestSegment] + (corners[nearestSegment + 1] - corners[nearestSegment]) * nearestAlong;
        for (size_t i = nearestSegment + 1; i < corners.size(); ++i) {
            const float step = Distance(point, corners[i]);
            if (step >= ahead) return point + Normalized(corners[i] - point) * ahead;
            ahead -= step;
            point = corners[i];
        }
        return point;
    }

    /// From the corners of the way, the next to head for from `here`.
    static Stick AlongTheWay(const std::vector<Vec3>& corners) {
        return [&corners, next = size_t(1)](const Vec3& here) mutable {
            while (next + 1 < corners.size() &&
                   (Length(Flat(corners[next] - here)) < 0.1f ||
                    Dot(Flat(corners[next] - here), Flat(corners[next] - corners[next - 1])) < 0))
                ++next;
            return corners[next] - here;
        };
    }

    static std::optional<NavMeshPath> WayBetween(const Vec3& from, const Vec3& to) {
        NavMeshPath way = NavMesh::CalculatePath(from, to);
        if (way.status != NavMeshPathStatus::Complete || way.corners.size() < 2) return {};
        return way;
    }

    static int FramesFor(const NavMeshAgent& walker, const NavMeshPath& way) {
        float length = 0;
        for (size_t i = 1; i < way.corners.size(); ++i) length += Distance(way.corners[i - 1], way.corners[i]);
        return CeilToInt((2 * length / walker.speed + 3) * 60);
    }

    void WalkBetween(NavMeshAgent& walker, const Vec3& from, const Vec3& goal, int task, std::vector<Snag>& snags) {
        const auto to = NavMesh::SamplePosition(goal, 2);
        if (!to) return;
        const auto way = WayBetween(from, *to);
        if (!way) return;
        const Stick towardsTheMarker = [&](const Vec3& here) { return *to - here; };
        // Two keys are held together while the marker lies nearer a diagonal than either key's own way; where it
        // does not, a player lets one go, and the walk ends.
        const Stick bothKeysTowardsTheMarker = [&](const Vec3& here) {
            const Vec3 diagonal = Diagonal(*to - here);
            return Keyed(*to - here) == diagonal ? diagonal : Vec3();
        };
        const Stick keysAhead = [&](const Vec3& here) {
            return Keyed(AheadOnTheWay(way->corners, here, LookAhead) - here);
        };
        // From every few metres of the way, and a little to either side of it.
        for (size_t corner = 0; corner + 1 < way->corners.size(); ++corner) {
            const Vec3 a = way->corners[corner];
            const Vec3 b = way->corners[corner + 1];
            const Vec3 forward = Normalized(Flat(b - a));
            const Vec3 side(forward.z, 0, -forward.x);
            for (float along = 0; along < Distance(a, b); along += Spacing) {
                for (const float aside : {0.0f, -SideStep, SideStep, -2 * SideStep, 2 * SideStep}) {
                    const auto start = NavMesh::SamplePosition(a + forward * along + side * aside, 0.3f);
                    if (!start) continue;
                    const auto own = WayBetween(*start, *to);
                    if (!own) continue;
                    const Stick keysAlong = [this, along = AlongTheWay(own->corners)](const Vec3& here) mutable {
                        return Keyed(along(here));
                    };
                    std::vector<std::pair<std::string, Stick>> walks{
                        {"with the keys along the way", keysAlong},
                        {"with a key towards the way ahead", keysAhead},
                        {"with the stick towards the marker", towardsTheMarker}};
                    if (!IsZero(bothKeysTowardsTheMarker(*start)))
                        walks.emplace_back("with both keys of the diagonal towards the marker",
                                           bothKeysTowardsTheMarker);
                    for (const auto& [how, stick] : walks) {
                        walker.Warp(*start);
                        const auto stall = Walk(walker, *to, FramesFor(walker, *own), stick);
                        if (stall && NudgeFrees(walker, *stall, *to, stick)) snags.push_back({how, task, *stall, *to});
                    }
                }
            }
        }
    }

    /// Where the task's marker points. A fight's foes move about, so its goal is the middle of their zone.
    std::optional<Vec3> GoalOf(MissionTask& task) {
        if (const auto* fight = dynamic_cast<const IContainEnemyList*>(&task)) {
            const ZoneConfig* zone = ZoneConfig::ForThreat(fight->ZoneConfigs(), CurrentRun().selectedThreat);
            return zone ? std::optional(zone->SelectedShape().Position()) : std::nullopt;
        }
        const std::vector<Vec3> goals = task.GetFocusPoints();
        return goals.empty() ? std::nullopt : std::optional(goals.front());
    }

    /// The mission and the cell of the grid that the point lies in, that of the mission or of a level below it.
    static std::string PlaceOf(const std::string& mission, const Vec3& point) {
        for (const Terrain* terrain : FindObjectsOfType<Terrain>()) {
            const Vec3 local = point - terrain->GetTransform().Position();
            const LevelGrid grid(*terrain->GetLevel());
            if (!grid.Area().Contains({local.x, local.z})) continue;
            const Vec2Int cell = grid.CellAt({local.x, local.z});
            return fmt::format("{}, column {} of line {}", terrain->GetLevel()->ContentName(), cell.x + 1,
                               grid.Size().y - cell.y);
        }
        return fmt::format("{}, at ({:.0f}, {:.0f})", mission, point.x, point.z);
    }

    static std::string Describe(const Snag& snag) {
        return fmt::format("walking {} of task {}, stuck at ({:.1f}, {:.1f}), {:.1f} m short of ({:.1f}, {:.1f})",
                           snag.how, snag.task, snag.at.x, snag.at.z, Distance(snag.at, snag.towards), snag.towards.x,
                           snag.towards.z);
    }
};

TEST_F(SnagTest, NoWalkToTheNextMarkerOfAnyMissionStops) {
    BootToHome();
    std::map<std::string, std::string> found; // the first snag of each place
    for (const auto& mission : PlayerProfile().GetMissionConfigManager().Missions()) {
        // Each mission from the same dice, so that what one mission's level draws moves no snag of another.
        EngineRandom().Seed(1);
        SystemRandom().Seed(~1ull);
        StartMission(mission->ContentName());
        NavMeshAgent& walker = MakeWalker();
        ReadKeys();
        std::vector<Snag> snags;
        Vec3 from = Hero().Position();
        int walked = -1;
        int waited = 0;
        for (int frame = 0; !Mission().IsCompleted() && frame < 60 * 600; ++frame) {
            MissionTask& task = Mission().CurrentTask();
            if (task.Index() != walked) {
                // A barrier that the last task held up takes a moment to go, and a task's foes to come.
                const auto goal = GoalOf(task);
                const auto to = goal ? NavMesh::SamplePosition(*goal, 2) : std::nullopt;
                if ((!to || !WayBetween(from, *to)) && ++waited < WaitFrames) {
                    Step();
                    continue;
                }
                walked = task.Index();
                waited = 0;
                if (to) {
                    WalkBetween(walker, from, *to, walked, snags);
                    from = *to;
                }
            }
            ForceCurrentTask();
            Step();
        }
        for (const Snag& snag : snags) found.emplace(PlaceOf(mission->ContentName(), snag.at), Describe(snag));
        walker.GetSceneObject().Destroy();
        Monitor().OnExit();
        WaitForRoom("missions/home/config");
    }
    std::vector<std::string> snagged;
    for (const auto& [place, snag] : found) snagged.push_back(place + ": " + snag);
    EXPECT_THAT(snagged, testing::IsEmpty());
}

// After the slimes a player holds the stick, or the key nearest to it, towards the marker beyond the brook, from
// anywhere in their meadow. The banks and ledges must lead her over the bridge: a corner that holds her there is a
// snag, though no nudge frees her.
TEST_F(SnagTest, FromTheOpeningsMeadowTheMarkerLeadsOverTheBridge) {
    BootToHome();
    StartMission("missions/opening/config");
    constexpr int Brook = 2;
    FinishTasks(Brook);
    NavMeshAgent& walker = MakeWalker();
    ReadKeys();
    const Vec3 meadow = *GoalOf(*Mission().MissionTasks()[Brook - 1]);
    const Vec3 to = NavMesh::SamplePosition(*GoalOf(Mission().CurrentTask()), 2).value();
    // The meadow's barrier takes a moment to go.
    for (int frame = 0; !FindObjectsOfType<ZoneBlockerVisual>().empty() && frame < WaitFrames; ++frame) Step();
    std::vector<std::string> held;
    int walks = 0;
    for (float x = -8; x <= 8; x += 2) {
        for (float z = -6; z <= 2; z += 2) {
            const auto start = NavMesh::SamplePosition(meadow + Vec3(x, 0, z), 0.3f);
            const auto way = start ? WayBetween(*start, to) : std::nullopt;
            if (!way) continue;
            for (const auto& [how, stick] :
                 {std::pair<std::string, Stick>{"the stick", [&](const Vec3& here) { return to - here; }},
                  std::pair<std::string, Stick>{"a key", [&](const Vec3& here) { return Keyed(to - here); }}}) {
                walker.Warp(*start);
                Walk(walker, to, FramesFor(walker, *way), stick);
                ++walks;
                if (Length(Flat(to - Where(walker))) >= Arrived)
                    held.push_back(fmt::format("with {} from ({:.1f}, {:.1f}): held at ({:.1f}, {:.1f})", how, start->x,
                                               start->z, Where(walker).x, Where(walker).z));
            }
        }
    }
    EXPECT_GT(walks, 0);
    EXPECT_THAT(held, testing::IsEmpty());
}

} // namespace

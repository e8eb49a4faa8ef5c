/*
 * Builds levels from rows of characters and checks what comes of them: walkable ground, colliders,
 * placed objects and props, the map picture and reports of mistakes. LoadLevel writes the rows
 * into YAML, SpawnPlace puts the terrain into the scene, and Child and At look up objects standing
 * on its marks. Most tests derive their expected positions from the grid: cells are 2 units wide,
 * the grid is centred on its terrain, and the first row lies farthest along z. SpawnPlace has to
 * follow the load, and Child and At need the place it sets.
 */
#include <cmath>

#include "engine/Level/GroundCut.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Level/LevelGrid.h"
#include "engine/Level/PropScatter.h"
#include "engine/Level/Terrain.h"
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Physics/Physics.h"
#include "engine/Render/Texture.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Testing::IsNear;

class LevelTest : public Testing::EngineTest {
protected:
    /// Loads "level", whose first row is on line 5, and "place" with these children.
    void LoadLevel(const std::vector<std::string>& rows, const std::string& children = "{}") {
        std::string yaml = "level:\n  type: LevelAsset\n  theme: themes/glade\n  grid: |\n";
        for (const std::string& row : rows) yaml += "    " + row + "\n";
        // The terrain stands at x = 100, so a position that is wrongly given relative to it shows
        // up at once.
        Load(yaml + "place: {Terrain: level, position: [100, 0, 0], children: " + children + "}\n" +
             "map: {type: LevelMap, level: level}\n");
    }

    void SpawnPlace() { place = Spawn("place").GetTransform(); }
    Transform& Child(const char* name) { return *place->Find(name); }
    Vec3 At(const char* name) { return Child(name).Position(); }

    Ref<Transform> place;
};

TEST_F(LevelTest, AnAgentGoesRoundAWallAndThroughAGateOnceItOpens) {
    LoadLevel({"......#....", //
               "..##..G....", //
               ".A##..G..B.", //
               "..##..#....", //
               "####..#...."},
              "{Hero: {AtMark: A, NavMeshAgent: {speed: 8}}, Goal: {AtMark: B, active: false},"
              " Gate: {AtMark: G, NavMeshObstacle: {size: [1, 2, 7]}}}");
    SpawnPlace();
    // Of eleven columns the middle one, number 5, is at x = 100, so B in column 9 is at 108. G
    // marks two cells, at z = 2 and z = 0, and the gate stands midway at 1.
    EXPECT_THAT(At("Goal"), IsNear(Vec3(108, 0, 0)));
    EXPECT_THAT(At("Gate"), IsNear(Vec3(102, 0, 1)));

    auto& hero = *Child("Hero").GetComponent<NavMeshAgent>();
    hero.SetDestination(At("Goal"));
    StepSeconds(5);
    // The gate is 1 deep around x = 102, so its near face is at 101.5 and the hero halts just
    // short of it.
    EXPECT_NEAR(At("Hero").x, 101, 0.4f);
    Child("Gate").GetSceneObject().SetActive(false);
    StepSeconds(4);
    EXPECT_THAT(At("Hero"), IsNear(At("Goal"), 0.05f));

    place->GetSceneObject().Destroy();
    // The walkable ground goes with the terrain: nothing is found even within 100 units.
    EXPECT_FALSE(NavMesh::SamplePosition({100, 0, 0}, 100));
}

// The stick pushes a hero straight on; where an edge that ends close by stops her head-on, she is led round its end.
TEST_F(LevelTest, AHeroPushedAgainstTheEndOfAnEdgeGoesOnButALongBankStopsHer) {
    LoadLevel({"##########..", //
               "...i........", //
               "B...........", //
               "............", //
               "......~~....", //
               "......~~....", //
               "...A..==....", //
               "......~~....", //
               "......~~...."},
              "{Hero: {AtMark: A, NavMeshAgent: {speed: 6}}, Post: {AtMark: B}}");
    SpawnPlace();
    auto& hero = *Child("Hero").GetComponent<NavMeshAgent>();
    const Vec3 bridge = At("Hero");
    // B is at z = 4 and the wall's foot at z = 7, so this start is half a unit in front of the
    // wall.
    const Vec3 wallFoot = At("Post") + Vec3(0, 0, 2.5f);
    const struct {
        const char* what;
        Vec3 start;
        Vec3 push;
        float reaches; ///< At least this far east.
        float stops;   ///< Or at most.
    } cases[] = {
        {"beside the bridge's end", bridge + Vec3(0, 0, -1.1f), {6, 0, 0}, 105, 200},
        {"on the bank, a little way from the bridge", bridge + Vec3(0, 0, -2.2f), {6, 0, 0}, 105, 200},
        {"on the bank, far from the bridge", bridge + Vec3(0, 0, -3.5f), {6, 0, 0}, 0, 100},
        {"along the wall, into a torch beside it", wallFoot, {6, 0, 1}, 97, 200},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        hero.Warp(each.start);
        for (int frame = 0; frame < 180; ++frame) {
            hero.SetVelocity(each.push);
            Step();
        }
        EXPECT_GE(At("Hero").x, each.reaches);
        EXPECT_LE(At("Hero").x, each.stops);
    }
}

TEST_F(LevelTest, RampsAndBridgesJoinWhatCliffsAndWaterPart) {
    const auto wayBetween = [&](const std::string& middle) {
        // When the middle holds a ramp or high ground, the two rows at B's end are raised as well.
        // So "^^^" tests a step up with no ramp, while "#<#" has a ramp leading to the same
        // height.
        LoadLevel({"...", ".A.", "...", middle, middle, middle[1] == '<' || middle[1] == '^' ? "^^^" : "...",
                   middle[1] == '<' || middle[1] == '^' ? "^B^" : ".B."},
                  "{A: {AtMark: A}, B: {AtMark: B}}");
        SpawnPlace();
        return NavMesh::CalculatePath(At("A"), At("B")).status;
    };
    EXPECT_EQ(wayBetween("~~~"), NavMeshPathStatus::Partial);
    EXPECT_EQ(wayBetween("~=~"), NavMeshPathStatus::Complete);
    EXPECT_EQ(wayBetween("^^^"), NavMeshPathStatus::Partial);
    EXPECT_EQ(wayBetween("#<#"), NavMeshPathStatus::Complete);
    // Looks at the level of the last call, which is still in the scene. B is in the last of seven
    // rows, at z = -6, on the raised floor at 1.2.
    EXPECT_THAT(NavMesh::SamplePosition(At("B"), 1).value(), IsNear(Vec3(100, 1.2f, -6), 0.3f));
}

TEST_F(LevelTest, CliffsAndSolidPropsStopMissilesButWaterDoesNot) {
    LoadLevel({"...~~..", "...~~..", "r..~~..", "...~~..", "...~~.."});
    SpawnPlace();
    const LayerMask solid = LayerMask::Named({"Ground", "Wall"});
    const Vec3 start(98, 0.6f, 0);
    // The water from x = 99 to 103 lets the missile pass, and it hits the cliff that rises where
    // the grid ends, at 107. The next cast, one unit higher, must meet it too.
    EXPECT_NEAR(Physics::SphereCast(start, 0.2f, Axis::Right, 50, solid).value().point.x, 107, 0.6f);
    EXPECT_NEAR(Physics::SphereCast(start + Axis::Up, 0.2f, Axis::Right, 50, solid).value().point.x, 107, 0.6f);
    EXPECT_NEAR(Physics::SphereCast(start, 0.2f, Axis::Left, 50, solid).value().point.x, 94.65f, 0.2f);
    EXPECT_THAT(Physics::Raycast(start, Axis::Down, 10, LayerMask::Named({"Ground"})).value().point,
                IsNear(Flat(start)));
    EXPECT_FALSE(NavMesh::SamplePosition({112, 1.2f, 0}, 3)) << "nothing may be spawned on top of a cliff";
}

TEST_F(LevelTest, ASignpostStopsWhoeverWalksIntoItsArms) {
    LoadLevel({".....", "..?..", "....."});
    SpawnPlace();
    // The yaw and scale of the post are picked by the placement, so the test asks for the same
    // prop and works out the arms in its turned frame.
    const auto props = PlaceProps(Get<LevelAsset>("level").Grid(), {0, 0}, {5, 3}, PropChoice::Solid);
    ASSERT_THAT(props, testing::SizeIs(1));
    const Quat turn = Euler(0, props[0].yaw, 0);
    const Vec3 post = place->Position() + props[0].position + Axis::Up;
    const LayerMask solid = LayerMask::Named({"Wall"});
    for (const float along : {-0.35f, 0.0f, 0.6f}) {
        const Vec3 board = post + turn * Vec3(along * props[0].scale, 0, 0);
        const Vec3 front = turn * Vec3(0, 0, 2);
        // Starts 2 units in front of the board and goes 4 units, through it and out behind. Half
        // of front is a direction of length 1.
        EXPECT_TRUE(Physics::SphereCast(board + front, 0.1f, -front / 2.0f, 4, solid)) << along;
    }
}

TEST_F(LevelTest, MistakesAreReportedOnTheirRow) {
    const auto mistakes = [&](const std::vector<std::string>& rows, const std::string& children = "{}") {
        LoadLevel(rows, children);
        return Mistakes();
    };
    EXPECT_THAT(mistakes({"...", "..", "..."}), ElementsAre("test.yaml:6: this row has 2 cells, but the first has 3"));
    EXPECT_THAT(mistakes({"...", "...", ".q."}), ElementsAre("test.yaml:7: column 2: 'q' is not in the legend"));
    EXPECT_THAT(mistakes({"#~#", "#A#"}), ElementsAre("test.yaml:4: grid has nothing to walk on"));
    EXPECT_THAT(mistakes({}), ElementsAre(HasSubstr("nothing to walk on")));
    EXPECT_THAT(mistakes({".<."}), ElementsAre("test.yaml:5: column 2: a ramp must lie between floors of two heights"));
    EXPECT_THAT(mistakes({".A."}, "{X: {AtMark: B}}"), ElementsAre("test.yaml:6: the grid has no mark 'B'"));
    // The index counts from 0, so index 1 asks for a second A.
    EXPECT_THAT(mistakes({".A."}, "{X: {AtMark: {mark: A, index: 1}}}"), ElementsAre(HasSubstr("fewer than 2")));
}

TEST_F(LevelTest, ALevelsOwnLegendPlacesObjects) {
    Load(R"(
pot: {position: [0, 1, 0]}
place:
  Terrain: {level: {type: LevelAsset, theme: themes/glade, legend: {o: {object: pot}}, grid: "..o"}}
)");
    SpawnPlace();
    // The last of three columns is 2 units from the middle, and the pot keeps its own height of 1
    // on top of that.
    EXPECT_THAT(At("pot"), IsNear(Vec3(2, 1, 0)));
}

TEST_F(LevelTest, EveryMarkOfTheShippedLevelsCanBeWalkedTo) {
    for (const std::string name : {"levels/arena", "levels/sunny_glade", "levels/mossy_ruins"}) {
        Terrain& terrain = Spawn<Terrain>(name);
        const LevelGrid& grid = terrain.GetLevel()->Grid();
        const Vec3 start = grid.StandingPoint(grid.CellsMarked('@').at(0));
        for (char mark = 'A'; mark <= 'Z'; ++mark) {
            for (const Vec2Int& cell : grid.CellsMarked(mark)) {
                const Vec3 goal = grid.StandingPoint(cell);
                // A path that cannot get there ends short of the goal, so its last corner shows
                // whether the mark can be reached.
                EXPECT_THAT(NavMesh::CalculatePath(start, goal).corners.back(), IsNear(goal, 0.15f))
                    << name << " " << mark;
            }
        }
        // Takes this level's walkable ground away before the next one is laid.
        terrain.GetSceneObject().Destroy();
    }
}

TEST_F(LevelTest, TheMapShowsFloorsWithTheFarRowAtTheTop) {
    LoadLevel({"..###", "..###", "#####", "#####"});
    const Picture& map = Get<Texture>("map").Pixels();
    // Five columns and four rows at 8 pixels a cell. The floor fills the first two columns of the
    // upper two rows, so y = 24 is floor and y = 6 is not: y counts from the bottom.
    EXPECT_EQ(map.size, Vec2Int(40, 32));
    EXPECT_EQ(map.At(8, 24).a, 255);
    EXPECT_EQ(map.At(8, 6).a, 0);
    EXPECT_EQ(map.At(32, 24).a, 0);
}

TEST_F(LevelTest, TheGroundIsCutWithNoGapOrOverlapAndBanksFaceDownhill) {
    const LevelGrid& grid = Get<LevelAsset>("levels/sunny_glade/level").Grid();
    float area = 0;
    float facing = 0;
    float length = 0;
    ForEachCell({0, 0}, {6, 4}, [&](Vec2Int chunk) {
        const GroundCut cut = CutGround(grid, chunk);
        for (const auto& [surface, corners] : cut.patches)
            area += std::abs(Cross(AtHeight(corners[1] - corners[0], 0), AtHeight(corners[2] - corners[0], 0)).y) / 2;
        for (const GroundOutline& outline : cut.outlines) {
            if (outline.upper->HeightAt(outline.from) - outline.lower->HeightAt(outline.from) < 1) continue;
            // The cross product points to the side the bank faces: an outline running along +x
            // faces -z. Its dot product with the downhill direction nears the outline's length
            // when the two agree, so the sum is held against the total length.
            facing += Dot(Cross(AtHeight(outline.to - outline.from, 0), Axis::Down),
                          AtHeight(grid.Downhill(outline.from), 0));
            length += Distance(outline.from, outline.to);
        }
    });
    EXPECT_NEAR(area, 24 * std::pow(LevelGrid::ChunkCells * LevelGrid::CellSize, 2), 6);
    EXPECT_GT(facing, 0.9f * length);
}

TEST_F(LevelTest, TreesGrowBehindAFloorButNotInFrontOfIt) {
    LoadLevel({std::string(60, '.'), std::string(60, '.')});
    float nearestInFront = Infinity;
    float nearestBehind = Infinity;
    for (const PlacedProp& prop : PlaceProps(Get<LevelAsset>("level").Grid(), {1, -8}, {59, 8}, PropChoice::All)) {
        float& nearest = prop.position.z < 0 ? nearestInFront : nearestBehind;
        // The floor is two rows deep, from z = -2 to 2, so taking off 2 leaves the distance from
        // its edge. Props of height 3 or less are left out.
        if (prop.Height() > 3) nearest = std::min(nearest, std::abs(prop.position.z) - 2);
    }
    // With no tall prop in front this stays infinite and passes, whereas the check behind needs at
    // least one.
    EXPECT_GT(nearestInFront, 2);
    EXPECT_LT(nearestBehind, 1.5f);
}

} // namespace
} // namespace Engine

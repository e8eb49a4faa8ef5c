/*
 * Exercises mesh sampling, path queries, obstacles, links and agent movement on a small flat
 * world. The fixture loads named templates and spawns only the floor; a test spawns what else it
 * needs, gives an agent a destination or velocity, steps the engine and reads the transform.
 * Floors, obstacles and links count from the moment they are spawned until they are destroyed,
 * deactivated or moved, so where those calls stand between the steps is part of what is tested.
 */
#include <algorithm>

#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Navigation/NavMeshLink.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using Testing::IsNear;

class NavigationTest : public Testing::EngineTest {
protected:
    NavigationTest() {
        // The floor spans x from -20 to 20 and z from -10 to 10, and the island starts at x = 25.
        // The jump bridges that gap from 19 to 26, so both of its ends lie one unit inside a
        // floor.
        Load(R"(
floor: {NavMeshFloor: {size: [40, 20]}}
storey: {position: [0, 5, 0], NavMeshFloor: {size: [6, 6]}}
island: {position: [30, 0, 0], NavMeshFloor: {size: [10, 10]}}
jump: {NavMeshLink: {startPoint: [19, 0, 0], endPoint: [26, 0, 0], area: 2}}
fence: {rotation: 20, NavMeshObstacle: {size: [0.05, 1, 40]}}
pillar: {NavMeshObstacle: {shape: Cylinder, size: [6, 2, 6]}}
agent: {NavMeshAgent: {speed: 6, acceleration: 40, angularSpeed: 720, radius: 0.4}}
)");
        Spawn("floor");
    }

    NavMeshAgent& Agent(const Vec3& position) {
        NavMeshAgent& agent = Spawn<NavMeshAgent>("agent");
        agent.GetTransform().SetPosition(position);
        return agent;
    }

    static Vec3 Where(const NavMeshAgent& agent) { return agent.GetTransform().Position(); }
};

TEST_F(NavigationTest, SamplingFindsTheNearestFloorWithinReach) {
    SceneObject& storey = Spawn("storey");
    EXPECT_THAT(NavMesh::SamplePosition({1, 1, 1}, 10).value(), IsNear(Vec3(1, 0, 1)));
    // The point is 1 below the storey and 4 above the floor, so the storey wins. The point at
    // height 1 in the line before is the reverse case.
    EXPECT_THAT(NavMesh::SamplePosition({1, 4, 1}, 10).value(), IsNear(Vec3(1, 5, 1)));
    // The mesh ends about half a unit inside the floor's edge at z = 10, hence 9.5 and the wide
    // tolerance.
    EXPECT_THAT(NavMesh::SamplePosition({5, 0, 60}, 100).value(), IsNear(Vec3(5, 0, 9.5f), 0.3f));
    // The floor's corner is 3 away on both axes, about 4.24 in a straight line, and so just out of
    // a reach of 4.
    EXPECT_FALSE(NavMesh::SamplePosition({23, 0, 13}, 4));
    EXPECT_FALSE(NavMesh::SamplePosition(Vec3(std::nanf("")), 4));
    // The storey has a mesh but no way up to it, which makes the path partial. The next target has
    // no mesh near it at all, which makes the path invalid.
    EXPECT_EQ(NavMesh::CalculatePath({}, {0, 5, 0}).status, NavMeshPathStatus::Partial);
    EXPECT_EQ(NavMesh::CalculatePath({}, {0, 0, 60}).status, NavMeshPathStatus::Invalid);
    // No step follows, so the very next query must already miss the storey.
    storey.Destroy();
    EXPECT_THAT(NavMesh::SamplePosition({1, 4, 1}, 10).value(), IsNear(Vec3(1, 0, 1)));
}

TEST_F(NavigationTest, AnAgentStopsAtItsStoppingDistanceAtAnyFrameRate) {
    for (const double frame : {1.0 / 240, 1.0 / 60, 1.0 / 4}) {
        NavMeshAgent& agent = Agent({-10, 0, 0});
        agent.stoppingDistance = 2;
        agent.baseOffset = 0.5f;
        agent.SetDestination({10, 0, 0});
        EXPECT_FALSE(agent.PathPending());
        EXPECT_NEAR(agent.RemainingDistance(), 20, 0.01f);
        // Covers four seconds whatever the frame: 960, 240 or 16 steps. In the longest frame an
        // agent at speed 6 moves 1.5 units, which must not carry it past its stopping point at x =
        // 10 - 2.
        Step(ToInt(4 / frame), frame);
        EXPECT_THAT(Where(agent), IsNear(Vec3(8, 0.5f, 0), 0.03f));
        EXPECT_THAT(agent.GetTransform().Forward(), IsNear(Axis::Right));
        EXPECT_LE(agent.RemainingDistance(), 2);
        // An agent left standing at x = 8 would be in the way of the one in the next pass.
        agent.GetSceneObject().Destroy();
    }
}

TEST_F(NavigationTest, AVelocitySetOnceGlidesUntilAnObstacleStopsIt) {
    SceneObject& fence = Spawn("fence");
    // The template is turned by 20; without that turn the fence stands straight across the floor
    // at x = 0.
    fence.GetTransform().SetRotation({});
    NavMeshAgent& agent = Agent({-10, 0, 0});
    // One second at 30 would carry the agent from -10 to 20, so only the fence can hold it back
    // near x = 0. The Move that follows must not push it through either.
    agent.SetVelocity({30, 0, 0});
    StepSeconds(1);
    agent.Move({5, 0, 0});
    EXPECT_THAT(Where(agent), IsNear(Vec3(-0.75f, 0, 0), 0.3f));
    fence.SetActive(false);
    // The velocity is not set again: it still drives the agent once the fence is gone, up to the
    // edge of the mesh at about 19.5.
    StepSeconds(1);
    EXPECT_NEAR(Where(agent).x, 19.5f, 0.3f);
}

TEST_F(NavigationTest, AThinSlantedObstacleClosesAWayThatIsAlreadyPlanned) {
    NavMeshAgent& agent = Agent({-15, 0, 0});
    agent.SetDestination({15, 0, 0});
    // These steps let the agent set off on its straight path before the fence crosses it.
    Step(5);
    SceneObject& fence = Spawn("fence");
    StepSeconds(6);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::Partial);
    // Turned by 20 degrees, the fence is off the centre line by 10 * tan 20 at the floor's edge,
    // about 3.6. An agent held on the near side therefore stays below 4 wherever along the fence
    // it stops.
    EXPECT_LT(Where(agent).x, 4);
    // Sinking the fence opens the way again, and the agent must go on to its old destination
    // without being told.
    fence.GetTransform().SetPosition({0, -9, 0});
    StepSeconds(6);
    EXPECT_THAT(Where(agent), IsNear(Vec3(15, 0, 0), 0.02f));
}

TEST_F(NavigationTest, AnAgentIsPutOutOfAnObstacleThatClosesOnIt) {
    NavMeshAgent& agent = Agent({1, 0, 0});
    Step();
    Spawn("pillar");
    Step();
    // The pillar's radius of 3 and the agent's of 0.4 put the nearest free place 3.4 from the
    // centre.
    EXPECT_NEAR(Length(Where(agent)), 3.4f, 0.4f);
}

TEST_F(NavigationTest, ADisabledAgentIsFreeAndSeatsItselfOnAnotherStorey) {
    Spawn("storey");
    NavMeshAgent& agent = Agent({});
    agent.SetDestination({9, 0, 0});
    agent.SetEnabled(false);
    agent.SetVelocity({5, 0, 0});
    // While the agent is disabled, the transform belongs to the caller: neither the destination
    // nor the velocity may move it from 5.3. Once enabled, it settles on the storey 0.3 below and
    // not on the floor where it began.
    agent.GetTransform().SetPosition({1, 5.3f, 0});
    Step(5);
    EXPECT_THAT(Where(agent), IsNear(Vec3(1, 5.3f, 0)));
    agent.SetEnabled(true);
    Step(5);
    EXPECT_THAT(Where(agent), IsNear(Vec3(1, 5, 0)));

    // Without the island there is no mesh at x = 30, so the warp is refused. The agent must still
    // be seated afterwards, also when the island has been added.
    EXPECT_FALSE(agent.Warp({30, 0, 0}));
    Spawn("island");
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, ALinkIsCrossedByTheAgentOrByItsOwner) {
    Spawn("island");
    NavMeshLink& link = Spawn<NavMeshLink>("jump");
    // The mask leaves out the link's area, 2, so the path ends on the near side of the gap.
    EXPECT_EQ(NavMesh::CalculatePath({}, {30, 0, 0}, NavMesh::Walkable).status, NavMeshPathStatus::Partial);
    NavMeshAgent& agent = Agent({15, 0, 3});
    agent.SetDestination({30, 0, 0});
    StepSeconds(5);
    EXPECT_THAT(Where(agent), IsNear(Vec3(30, 0, 0), 0.02f));

    // From here the agent stops at the link and waits. The test moves the transform itself, and
    // the agent walks on only after CompleteOffMeshLink. Crossing back from the island makes the
    // link's start point, x = 19, the end.
    agent.autoTraverseOffMeshLink = false;
    agent.SetDestination({15, 0, 0});
    ASSERT_TRUE(StepUntil([&] { return agent.IsOnOffMeshLink(); }));
    EXPECT_EQ(agent.CurrentOffMeshLinkData().owner, &link);
    EXPECT_THAT(agent.CurrentOffMeshLinkData().endPos, IsNear(Vec3(19, 0, 0)));
    agent.GetTransform().SetPosition({22, 2, 0});
    Step(5);
    EXPECT_THAT(Where(agent), IsNear(Vec3(22, 2, 0)));
    agent.CompleteOffMeshLink();
    StepSeconds(2);
    EXPECT_THAT(Where(agent), IsNear(Vec3(15, 0, 0), 0.02f));
}

TEST_F(NavigationTest, WhoMakesWayDependsOnPriority) {
    struct Case {
        int priority;
        ObstacleAvoidance avoidance;
        bool bystanderMoves;
        bool keepsItsLine;
    };
    // The bystander keeps its default priority. A walker at 90 goes round it, one at 0 makes it
    // step aside, and one without avoidance walks straight on and pushes nobody.
    for (const Case& each :
         {Case{90, ObstacleAvoidance::LowQuality, false, false}, Case{0, ObstacleAvoidance::LowQuality, true, true},
          Case{999, ObstacleAvoidance::None, false, true}}) {
        SCOPED_TRACE(each.priority);
        // Standing 0.05 off the walker's line gives one side a slight advantage, so the choice of
        // side is no tie.
        NavMeshAgent& bystander = Agent({0, 0, 0.05f});
        NavMeshAgent& walker = Agent({-5, 0, 0});
        walker.avoidancePriority = each.priority;
        walker.obstacleAvoidance = each.avoidance;
        walker.SetDestination({5, 0, 0});
        float furthestAside = 0;
        EXPECT_TRUE(StepUntil(
            [&] {
                furthestAside = std::max(furthestAside, std::abs(Where(walker).z));
                return walker.RemainingDistance() < 0.1f;
            },
            3));
        // The bystander starts 0.05 from the origin, so 0.1 tells a real step from its starting
        // place.
        EXPECT_EQ(Length(Where(bystander)) > 0.1f, each.bystanderMoves);
        EXPECT_EQ(furthestAside < 0.01f, each.keepsItsLine);
        bystander.GetSceneObject().Destroy();
        walker.GetSceneObject().Destroy();
    }
}

TEST_F(NavigationTest, AHordeFromOneSpotFollowsItsPreyRoundAPillarAndSpreadsOut) {
    Spawn("pillar");
    std::vector<NavMeshAgent*> horde;
    horde.reserve(40);
    // Agents on the very same spot have no direction between them to be pushed apart along, which
    // is the hard case for spreading out.
    for (int i = 0; i < 40; ++i) horde.push_back(&Agent({-12, 0, 0}));
    Vec3 prey;
    for (int frame = 0; frame < 480; ++frame) {
        // The prey circles the pillar at a distance of 7: 240 frames at 1.5 degrees make one full
        // turn. It then stands still for another 240 frames so that the horde can catch up and
        // settle.
        prey = AngleAxis(90 + float(std::min(frame, 240)) * 1.5f, Axis::Up) * Vec3(0, 0, 7);
        for (NavMeshAgent* agent : horde) {
            agent->stoppingDistance = 1.5f;
            agent->SetDestination(prey);
        }
        Step();
    }
    float closest = Infinity;
    for (const NavMeshAgent* agent : horde) {
        EXPECT_LT(agent->RemainingDistance(), 8) << "left behind the pillar";
        for (const NavMeshAgent* other : horde)
            if (other != agent) closest = std::min(closest, Distance(Where(*agent), Where(*other)));
    }
    // Two agents of radius 0.4 touch at 0.8; a dense crowd may squeeze a little closer than that.
    EXPECT_GT(closest, 0.6f);
}

} // namespace
} // namespace Engine

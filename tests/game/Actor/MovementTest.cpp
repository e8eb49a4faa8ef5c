/*
 * Moves objects over small navigation meshes and checks where they end up, which way they face and
 * how long a crossing takes. The fixture loads the prefabs from one block of markup, and each test
 * spawns what it needs from it. The three movement kinds answer the same calls differently, while
 * the link mover takes an agent across a gap and reports both ends of the crossing through events.
 */
#include "engine/Navigation/NavMeshAgent.h"
#include "engine/Reflection/TypeInfo.h"
#include "game/Actor/Movement/ActorMovements.h"
#include "game/Actor/Movement/AgentLinkMover.h"
#include "tests/support/EngineTest.h"

namespace Quorvane2 {
namespace {

using Testing::IsNear;

class ActorMovementTest : public Testing::EngineTest {
protected:
    ActorMovementTest() {
        // The floors reach from z -4 to 4 and from 8 to 16, leaving a gap of 4 that only the link
        // bridges. Its ends lie at z 3 and 9, one unit inside each floor. The gap prefabs differ
        // in the area that they fill in for $area. Area 3 is listed twice for the jumper, where
        // the first entry wins, and area 0 is not listed, so it falls to the default method.
        Load(R"(
basic: {ActorBasicMovement: {}}
walker: {NavMeshAgent: {}, ActorNavmeshAgentMovement: {}}
turret: {NavMeshObstacle: {}, ActorObstacleMovement: {rotatePivot: ./Top, rotateOffset: 90}, children: {Top: {}}}
jumper:
  NavMeshAgent: {speed: 3, acceleration: 100}
  AgentLinkMover:
    navMeshLinkTraversalTypes: [{areaType: 3, moveMethod: Teleport}, {areaType: 3, moveMethod: Curve}, {areaType: 4, moveMethod: NormalSpeed}]
banks:
  abstract: true
  children:
    Near: {NavMeshFloor: {size: [8, 8]}}
    Far: {position: [0, 0, 12], NavMeshFloor: {size: [8, 8]}}
    Link: {position: [0, 0, 6], NavMeshLink: {startPoint: [0, 0, -3], endPoint: [0, 0, 3], area: $area}}
gap0: {base: banks, with: {area: 0}}
gap3: {base: banks, with: {area: 3}}
gap4: {base: banks, with: {area: 4}}
)");
        Step();
    }
};

TEST_F(ActorMovementTest, TheBasicKindLandsOnItsTargetAndTurnsOnlyAboutTheVertical) {
    auto& movement = Spawn<ActorBasicMovement>("basic");
    // Speeds far beyond the distance must still stop on the target and not overshoot it.
    movement.MovePosition({1, 2, 0}, 9999, 9999, 5);
    EXPECT_EQ(movement.GetTransform().Position(), Vec3(1, 2, 0));
    // Up has no horizontal part to turn to, so the facing stays along x, the level direction of
    // the move just made.
    movement.Rotate(Axis::Up, 1, true);
    EXPECT_THAT(movement.GetTransform().Forward(), IsNear(Axis::Right));
    // A gradual turn this time: one call goes half the way from 90 degrees to 0.
    movement.Rotate(Axis::Forward, 30, false);
    EXPECT_NEAR(movement.GetTransform().EulerAngles().y, 45, 0.1f);
}

TEST_F(ActorMovementTest, TheObstacleKindTurnsItsPivotWithAnOffset) {
    auto& movement = Spawn<ActorObstacleMovement>("turret");
    // An immediate turn towards forward, with the offset of 90 degrees, leaves the pivot facing
    // right. The body itself must not turn.
    movement.Rotate(Axis::Forward, 0, true);
    EXPECT_THAT(movement.GetTransform().GetChild(0).Forward(), IsNear(Axis::Right));
    EXPECT_THAT(movement.GetTransform().Forward(), IsNear(Axis::Forward));
}

TEST_F(ActorMovementTest, TheAgentKindWalksAPathAndHoldsAFixedPriority) {
    Spawn("gap0");
    auto& movement = Spawn<ActorNavmeshAgentMovement>("walker");
    const auto& agent = *movement.GetComponent<NavMeshAgent>();
    movement.InitProperties(40, 100);
    movement.MovePosition({3, 0, 0}, 4, -1, 0);
    Step();
    // One step is not enough, as the agent walks its path where the basic kind arrives at once.
    // The facing does not follow the walk along x.
    EXPECT_FALSE(movement.IsReachDestination());
    EXPECT_TRUE(StepUntil([&] { return movement.IsReachDestination(); }, 2));
    EXPECT_THAT(movement.GetTransform().Forward(), IsNear(Axis::Forward));

    // While the priority is fixed, the 20 asked for by a skill is ignored; once released, the same
    // request goes through.
    movement.FixedAvoidancePriority(true, 0);
    movement.OnSkillBeginMove(20);
    EXPECT_EQ(agent.avoidancePriority, 0);
    movement.FixedAvoidancePriority(false, 40);
    movement.OnSkillBeginMove(20);
    EXPECT_EQ(agent.avoidancePriority, 20);

    movement.DisableMovement();
    movement.Warp({-2, 0, 0});
    EXPECT_TRUE(agent.IsOnNavMesh());
}

TEST_F(ActorMovementTest, LinksAreCrossedByTheMethodOfTheirArea) {
    struct Case {
        const char* level;
        OffMeshLinkMoveMethod method;
        float seconds, peak;
    };
    using enum OffMeshLinkMoveMethod;
    // The link is 6 long and the agent's speed is 3, so a crossing at normal speed or along the
    // parabola takes 2 seconds, and a teleport none. Only the parabola leaves the ground.
    for (const Case& each :
         {Case{"gap0", Parabola, 2, 2}, Case{"gap3", Teleport, 0, 0}, Case{"gap4", NormalSpeed, 2, 0}}) {
        SceneObject& level = Spawn(each.level);
        auto& mover = Spawn<AgentLinkMover>("jumper");
        mover.GetSceneObject().SetActive(false); // as the pools would
        mover.GetSceneObject().SetActive(true);
        // The negative start time shows below whether the start event came at all.
        float start = -1, end = -1, peak = 0;
        mover.OnLinkStart.Add(&mover, [&](auto) { start = Time::Now(); });
        mover.OnLinkEnd.Add(&mover, [&](auto method) {
            end = Time::Now();
            EXPECT_EQ(method, each.method);
        });
        Step();
        mover.GetComponent<NavMeshAgent>()->SetDestination({0, 0, 12});
        EXPECT_TRUE(StepUntil([&] {
            // Height is sampled in the condition, which runs again and again during the crossing;
            // afterwards the peak would be lost.
            peak = std::max(peak, mover.GetTransform().Position().y);
            return mover.GetTransform().Position().z > 11.5f;
        }));
        EXPECT_GT(start, 0);
        EXPECT_NEAR(end - start, each.seconds, 0.25f);
        EXPECT_NEAR(peak, each.peak, 0.1f);
        // The next case lays its floors at the same coordinates, so nothing of this one may
        // remain. The handlers also write to locals of this pass, and the mover goes while those
        // still exist.
        mover.GetSceneObject().Destroy();
        level.Destroy();
        Step();
    }
}

TEST_F(ActorMovementTest, ALinkOfNoKnownMethodIsCrossedWithoutItsEvents) {
    Spawn("gap0");
    auto& mover = Spawn<AgentLinkMover>("jumper");
    for (const FieldInfo& field : TypeOf<AgentLinkMover>().fields) {
        // The default is overwritten through reflection with a value that names no method. It
        // takes effect because gap0's area has no entry of its own. The agent must still get
        // across, but neither event may be raised.
        if (field.name == "defaultMoveMethod") WriteEnumValue(field.In(&mover), 7);
    }
    int events = 0;
    mover.OnLinkStart.Add(&mover, [&](auto) { ++events; });
    mover.OnLinkEnd.Add(&mover, [&](auto) { ++events; });
    Step();
    mover.GetComponent<NavMeshAgent>()->SetDestination({0, 0, 12});
    EXPECT_TRUE(StepUntil([&] { return mover.GetTransform().Position().z > 11.5f; }));
    EXPECT_EQ(events, 0);
}

} // namespace
} // namespace Quorvane2

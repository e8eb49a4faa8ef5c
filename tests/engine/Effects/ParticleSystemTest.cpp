/*
 * Runs particle systems, trails and lines from inline YAML and checks emission, clocks, poses,
 * stopping and the geometry they produce. Played loads an effect with the given fields, spawns it
 * and starts it; the tests then step frames and look at counts, states or collected quads. Ribbons
 * are checked through the vertices they submit to a draw queue. The last test goes through the
 * effects in the game's own content.
 */
#include "engine/Effects/ParticleSystem.h"

#include "engine/Effects/LineRenderer.h"
#include "engine/Effects/TrailRenderer.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"
#include "engine/Render/DrawQueue.h"
#include "engine/Render/MeshRenderer.h"
#include "tests/support/EngineTest.h"

namespace Engine {

// Counts the stop callbacks on its object. It is registered as an engine type so that the YAML in
// Played can add it by name.
class StopCounter : public Component, public IParticleStopListener {
public:
    void OnParticleSystemStopped() override { ++stops; }

    int stops = 0;
};

ENGINE_TYPE(StopCounter, Component) {}

namespace {

class ParticleSystemTest : public Testing::EngineTest {
protected:
    // The fields go inside the ParticleSystem, while rest adds keys to the object around it, such
    // as children or a rotation. An empty rest leaves a trailing comma, which a YAML flow map
    // allows.
    ParticleSystem& Played(const std::string& fields, const std::string& rest = "") {
        Load(
            "camera: {Camera: {}, position: [0, 0, -10]}\n"
            "effect: {StopCounter: {}, ParticleSystem: {" +
            fields + "}, " + rest + "}");
        auto& system = Spawn<ParticleSystem>("effect");
        system.Play();
        return system;
    }

    static std::vector<ParticleSystem::Quad> QuadsOf(const ParticleSystem& system) {
        std::vector<ParticleSystem::Quad> quads;
        system.CollectQuads({}, quads);
        return quads;
    }

    // Corners 0 and 2 lie opposite each other, so their midpoint is the centre.
    static Vec3 CentreOf(const ParticleSystem::Quad& quad) { return (quad.corners[0] + quad.corners[2]) / 2.0f; }
};

TEST_F(ParticleSystemTest, AnEffectReportsOnceWhenItsLastChildHasRunOut) {
    auto& root =
        Played("stopAction: Callback", "children: {Late: {ParticleSystem: {delay: 0.5, burst: 3, lifetime: 0.5}}}");
    // The child starts at 0.5 s and its particles live 0.5 s more, so at 0.9 s it still keeps the
    // root playing. By 1.9 s all have run out.
    StepSeconds(0.9);
    EXPECT_TRUE(root.IsPlaying());
    EXPECT_EQ(root.GetComponent<StopCounter>()->stops, 0);
    StepSeconds(1);
    EXPECT_TRUE(root.IsStopped());
    EXPECT_EQ(root.GetComponent<StopCounter>()->stops, 1);
}

TEST_F(ParticleSystemTest, StoppingLetsParticlesLiveAndPlayingAgainCallsTheStopOff) {
    auto& system = Played("loop: true, rate: 20, lifetime: 1, stopAction: Disable");
    StepSeconds(2);
    system.Stop();
    // At 20 a second and a life of 1 s about 20 are alive; half of them die in this half second.
    // Until the last is gone the system is neither playing nor stopped.
    StepSeconds(0.5);
    EXPECT_FALSE(system.IsPlaying() || system.IsStopped());
    EXPECT_NEAR(system.ParticleCount(), 10, 1);
    system.Play();
    StepSeconds(2);
    EXPECT_TRUE(system.IsPlaying());
    system.Stop();
    // With no particles left to wait for, the next step carries out the Disable. Playing on the
    // inactive object then leaves it stopped.
    system.Clear();
    Step();
    EXPECT_FALSE(system.GetSceneObject().ActiveSelf());
    system.Play();
    EXPECT_TRUE(system.IsStopped());
}

TEST_F(ParticleSystemTest, EmissionIsTheSameAtAnyFrameRateAndWithinItsLimit) {
    for (const int frames : {4, 30, 240}) {
        auto& system = Played("duration: 0.6, burst: 5, rate: 52, lifetime: 5");
        Step(frames, 1.0 / frames);
        // The burst of 5 and 52 * 0.6 = 31.2 from the rate make 36 whole particles. With 4 frames
        // the duration ends inside the third, so emission has to stop at 0.6 s and not at the
        // frame's end, 0.75 s.
        EXPECT_EQ(system.ParticleCount(), 36) << frames;
    }
    auto& flood = Played("rate: 1e30, maxParticles: 50");
    Step(3);
    EXPECT_EQ(flood.ParticleCount(), 50);
}

TEST_F(ParticleSystemTest, FollowsItsClockSpeedAndEmissionSwitch) {
    for (const auto& [fields, alive] : {std::pair("", 1), std::pair("unscaledTime: true", 0),
                                        std::pair("simulationSpeed: 4", 0), std::pair("emissionEnabled: false", 0)}) {
        auto& system = Played(std::string("burst: 1, lifetime: 0.5, ") + fields);
        Time::SetScale(0.25f);
        // One second at scale 0.25 is 0.25 s of game time, short of the lifetime of 0.5. Unscaled
        // time makes it 1 s, and a speed of 4 makes it 0.25 * 4 = 1 s, so both outlive the
        // particle.
        StepSeconds(1);
        EXPECT_EQ(system.ParticleCount(), alive) << fields;
    }
}

TEST_F(ParticleSystemTest, ParticlesTakeTheSystemsPoseAndStayBehindOnlyInWorldSpace) {
    for (const bool worldSpace : {false, true}) {
        auto& system =
            Played(fmt::format("burst: 1, lifetime: 5, size: 1, drift: [0, 0, 1], worldSpace: {}", worldSpace),
                   "rotation: 90, scale: 2");
        Step();
        // The move comes after the birth, so it tells the two spaces apart: a local particle
        // follows to y = 7, one in world space stays at 0. Rotation and scale turn the drift of 1
        // along z into 2 along x in both.
        system.GetTransform().SetPosition({0, 7, 0});
        Step(60);
        const ParticleSystem::Quad quad = QuadsOf(system).at(0);
        EXPECT_THAT(CentreOf(quad), Testing::IsNear(Vec3(2, worldSpace ? 0 : 7, 0)));
        EXPECT_THAT(quad.corners[1] - quad.corners[0], Testing::IsNear(Vec3(2, 0, 0)));
        for (const Vec3& corner : quad.corners) EXPECT_TRUE(system.WorldBounds().Contains(corner));
    }
}

TEST_F(ParticleSystemTest, AStreamIsSpreadAlongTheWayMovedButNotAlongTheJumpBeforeIt) {
    auto& system = Played("loop: true, ratePerMetre: 1, worldSpace: true");
    // This jump comes before the first step and must emit nothing. The next 3 metres, at one
    // particle a metre, give those at 101, 102 and 103.
    system.GetTransform().SetPosition({100, 0, 0});
    Step();
    system.GetTransform().SetPosition({103, 0, 0});
    Step();
    const auto quads = QuadsOf(system);
    ASSERT_EQ(quads.size(), 3u);
    for (int index = 0; index < 3; ++index) EXPECT_NEAR(CentreOf(quads[index]).x, 101 + index, 1e-3);
}

TEST_F(ParticleSystemTest, EmitsFromAMesh) {
    auto& system = Played("burst: 4, shape: MeshRenderer", "position: [5, 0, 0]");
    auto& body = SceneObject::Create("Body").AddComponent<MeshRenderer>();
    // The triangle has a single vertex for all its corners, so every point on it is the same: the
    // body's (1, 0, 0) plus (0, 2, 0), away from the system's own place.
    body.mesh = New<Mesh>(MeshData{{{.position = {0, 2, 0}}}, {0, 0, 0}});
    body.GetTransform().SetPosition({1, 0, 0});
    system.shape.renderer = body;
    Step();
    EXPECT_THAT(CentreOf(QuadsOf(system).at(3)), Testing::IsNear(Vec3(1, 2, 0)));
}

TEST_F(ParticleSystemTest, NeverTouchesTheGamesDice) {
    Played("burst: 20, speed: [1, 2], shape: Cone");
    // One scripted value waits in each generator. The speed range and the cone call for chance,
    // yet both values must be left over.
    EngineRandom().Script({0.5f});
    SystemRandom().Script({0.5f});
    Step(5);
    EXPECT_EQ(EngineRandom().ScriptedLeft() + SystemRandom().ScriptedLeft(), 2u);
}

TEST_F(ParticleSystemTest, TrailsAndLinesAreRibbonsThatFaceTheCamera) {
    Played("", "TrailRenderer: {time: 0.5}, LineRenderer: {width: 2, positions: [[0, 0, 0], [3, 0, 0]]}");
    auto& trail = *Spawn("effect").GetComponent<TrailRenderer>();
    for (int frame = 0; frame < 10; ++frame) {
        trail.GetTransform().SetPosition({frame, 0, 0});
        Step();
    }
    DrawQueue queue;
    queue.Begin(&Spawn<Camera>("camera"));
    trail.GetComponent<LineRenderer>()->Submit(queue);
    ASSERT_EQ(queue.QuadVertices().size(), 4u);
    for (const QuadVertex& vertex : queue.QuadVertices()) EXPECT_NEAR(std::abs(vertex.position.y), 1, 1e-4);
    trail.Submit(queue);
    // The line's one stretch gave 4 vertices; the trail's ten positions have nine stretches
    // between them, with 4 each.
    EXPECT_EQ(queue.QuadVertices().size(), 4u + 9 * 4);
    StepSeconds(0.6);
    EXPECT_EQ(trail.PositionCount(), 1);
}

TEST_F(ParticleSystemTest, EveryShippedEffectShowsSomethingAndEnds) {
    int checked = 0;
    for (const std::string& name : Content::Names("effects/")) {
        if (!Content::Find<ParticleSystem>(name)) continue;
        SCOPED_TRACE(name);
        ++checked;
        const Ref<ParticleSystem> effect = Spawn<ParticleSystem>(name);
        // No stop action may disable or remove the effect, as its state is read afterwards.
        effect->stopAction = ParticleStopAction::None;
        effect->Play();
        EXPECT_TRUE(StepUntil([&] {
            // Keeps the effect moving at one unit a second, so that one which emits by distance
            // shows something too.
            effect->GetTransform().SetPosition({Time::Now(), 0, 0});
            return std::ranges::any_of(effect->GetComponentsInChildren<ParticleSystem>(),
                                       &ParticleSystem::ParticleCount);
        }));
        effect->Stop();
        EXPECT_TRUE(StepUntil([&] { return effect->IsStopped(); }));
    }
    // Without this the test would pass if no effect were found.
    EXPECT_GT(checked, 0);
}

} // namespace
} // namespace Engine

/*
 * Lends instances out of a pool, takes them back, and reads the shared journal to see which
 * lifecycle steps ran and in what order. Most tests work on one shared pool through Take, with
 * templates loaded in the fixture's constructor. TakeJournal empties what it returns, so each
 * check covers just what happened since the one before.
 */
#include "framework/ObjectPooling/Pools.h"

#include "engine/Effects/FeedbackPlayer.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/PooledCallbacks.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

struct JournalStep : FeedbackStep {
    void Play() override { Journal("play"); }
    void Stop() override { Journal("stop"); }
};

ENGINE_TYPE(JournalStep, FeedbackStep) {}

class PoolsTest : public Testing::EngineTest {
protected:
    PoolsTest() {
        Load(R"(
arrow: {name: arrow, position: [1, 2, 3], LifecycleProbe: {steps: [enable, init, clean, disable]}, PooledObjectCallback: {}}
flame: {name: flame, LifecycleProbe: {steps: clean}}
spark:
  ParticleSystem: {playOnEnable: true, burst: 2, duration: 0.1, lifetime: 0.1, stopAction: Callback}
  PooledParticleCallback: {}
stocked: {type: Pools, poolDatas: [{template: flame, preSpawn: 2}]}
thud: {type: Feedback, feedbackTemplate: thud_player}
thud_player: {FeedbackPlayer: {feedbacks: [{type: JournalStep}]}}
bell: {PlayFeedbackOnEnable: {feedback: thud}}
empty: {type: Scene}
)");
    }

    Pools& Shared() { return Get<Pools>("shared/pools"); }
    SceneObject& Take(const std::string& name, Transform* parent = nullptr) {
        return Shared().Spawn(Get<SceneObject>(name), parent);
    }
};

TEST_F(PoolsTest, ANewInstanceIsCleanedUpBeforeItsFirstInitialize) {
    SceneObject& arrow = Take("arrow");
    EXPECT_EQ(TakeJournal(), "arrow.enable arrow.clean arrow.disable arrow.enable arrow.init");
    EXPECT_EQ(arrow.GetScene(), &Scenes::Active());

    arrow.GetComponent<PooledObjectCallback>()->Despawn();
    // A second return of a parked instance changes nothing: clean and disable show up once in the
    // journal below.
    Shared().Despawn(arrow);
    EXPECT_TRUE(Shared().Contains(arrow));
    EXPECT_EQ(arrow.Parent()->Name(), "Pool");
    // The last argument leaves out Initialize, so the journal ends with enable and has no init.
    EXPECT_EQ(&Shared().Spawn(Get<LifecycleProbe>("arrow"), nullptr, false).GetSceneObject(), &arrow);
    EXPECT_EQ(TakeJournal(), "arrow.clean arrow.disable arrow.enable");
}

TEST_F(PoolsTest, InstancesComeBackOldestFirstWithTheirLocalPose) {
    SceneObject& first = Take("arrow");
    SceneObject& second = Take("arrow");
    // Returned in reverse, so second waits longest and is lent first. Its template position (1, 2,
    // 3) is applied locally, which under the hand at x = 10 gives (11, 2, 3).
    Shared().Despawn(second);
    Shared().Despawn(first);
    Transform& hand = SceneObject::Create("hand").GetTransform();
    hand.SetPosition({10, 0, 0});
    EXPECT_EQ(&Take("arrow", &hand), &second);
    EXPECT_THAT(second.GetTransform().Position(), Testing::IsNear(Vec3(11, 2, 3)));
    EXPECT_EQ(&Take("arrow"), &first);
}

TEST_F(PoolsTest, PooledChildrenAreParkedFirstInTheirOwnQueues) {
    SceneObject& arrow = Take("arrow");
    SceneObject& flame = Take("flame", &arrow.GetTransform());
    TakeJournal();
    // The flame is parked before the arrow that carries it; otherwise it would go into the pool
    // inside the arrow and be switched off with it.
    Shared().DespawnAll();
    EXPECT_EQ(TakeJournal(), "flame.clean arrow.clean arrow.disable");
    EXPECT_TRUE(Shared().Contains(flame));
    EXPECT_EQ(flame.Parent(), arrow.Parent());
}

TEST_F(PoolsTest, RefusesWhatItHasNotLentOut) {
    Shared().Despawn(Spawn("flame"));
    auto& probe = *Take("arrow").GetComponent<LifecycleProbe>();
    // Both calls come while the pool is still at work on the arrow: clean during the return, init
    // during the next spawn. Each is refused with an error, giving the two arrow lines below.
    probe.onStep = [&](const std::string& step) {
        if (step == "init" || step == "clean") Shared().Despawn(probe);
    };
    Shared().Despawn(probe);
    Take("arrow");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("flame is not a pooled object!", "arrow is not in active pool!",
                                                   "arrow is not in active pool!"));
}

TEST_F(PoolsTest, DestroyedInstancesAreNeverHandedOut) {
    // Four ways out of use: discarded is destroyed on its return, parked by DestroyAll, and lost
    // with its scene, while out comes back after DestroyAll and lives on in the pool.
    const Ref<SceneObject> discarded = Take("arrow"), parked = Take("arrow"), out = Take("arrow"), lost = Take("arrow");
    Shared().Despawn(discarded, true);
    Shared().Despawn(parked);
    Shared().DestroyAll();
    Shared().Despawn(out);
    LoadScene("empty");
    Step();
    EXPECT_FALSE(discarded || parked || lost);
    Shared().Despawn(lost);
    Shared().DespawnAll();

    // Destroyed while parked, without the pool being told, so the next Take has to pass over a
    // dead entry.
    out->Destroy();
    EXPECT_FALSE(Take("arrow").IsDestroyed());
}

TEST_F(PoolsTest, AnOwnerMayReturnItsPartsWhileItsSceneIsTornDown) {
    const auto spawnOwner = [&] {
        auto& owner = Spawn<LifecycleProbe>("flame");
        owner.onStep = [&owner,
                        part = Ref<SceneObject>(Take("arrow", &owner.GetTransform()))](const std::string& step) {
            // The flame's steps list holds only clean, but that filter governs the journal alone;
            // onStep still hears disable.
            if (step != "disable") return;
            owner.GetPools().Despawn(part);
            owner.GetTicker().StopRoutine({});
        };
    };
    spawnOwner();
    LoadScene("empty");
    Step();
    EXPECT_TRUE(Take("arrow").ActiveInHierarchy());
    spawnOwner(); // and again as the game quits
}

TEST_F(PoolsTest, MakesInstancesInAdvanceOnce) {
    auto& stocked = Get<Pools>("stocked");
    stocked.Initialize();
    EXPECT_EQ(TakeJournal(), "flame.clean flame.clean");
    stocked.Spawn(Get<SceneObject>("flame"));
    stocked.Spawn(Get<SceneObject>("flame"));
    // A new flame would note clean, so the empty journal shows that both came from the two made in
    // advance.
    EXPECT_EQ(TakeJournal(), "");
}

TEST_F(PoolsTest, ASpentEffectReturnsItselfEveryTime) {
    for (int round = 0; round < 2; ++round) {
        SceneObject& spark = Take("spark");
        Step(2);
        EXPECT_FALSE(Shared().Contains(spark));
        EXPECT_TRUE(StepUntil([&] { return Shared().Contains(spark); }, 1));
    }
}

TEST_F(PoolsTest, FeedbackReplaysItsInstanceUntilThatIsParked) {
    auto& thud = Get<Feedback>("thud");
    const auto playersOut = [] { return FindObjectsOfType<FeedbackPlayer>().size(); };
    thud.Stop();
    Spawn("bell");
    thud.Play();
    EXPECT_EQ(TakeJournal(), "play play");
    EXPECT_EQ(playersOut(), 1u);

    Shared().DespawnAll();
    thud.Play();
    EXPECT_EQ(playersOut(), 1u);
    thud.PlayCreateNewInstance();
    EXPECT_EQ(playersOut(), 2u);
    // Two players are out, yet one stop is noted: Stop reaches a single instance.
    thud.Stop();
    EXPECT_EQ(TakeJournal(), "play play stop");
}

} // namespace
} // namespace Velmora

/*
 * Records the order in which behaviours, assets and the shared ticker go through their lives.
 * Probes write each step to a journal as the object's name and the step, and TakeJournal returns
 * what has gathered since the last call. The tests spawn objects from the fixture's text, step
 * frames and compare the journal, tick counts or logged errors. Several then change subscriptions
 * or destroy things between or during ticks.
 */
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/Core/Identity.h"
#include "framework/Core/TickerMono.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

struct CountingAsset : BaseSO {
    void Tick() override { ++ticks; }
    // Replaces the nested asset with a copy, so that a copied asset does not share it with the
    // authored one. An empty reference stays empty.
    void OnCopiedFrom(const BaseSO&) override { nested = nested ? nested->CreateCopy<CountingAsset>() : nullptr; }

    int power = 0;
    int ticks = 0;
    Ref<CountingAsset> nested;
};

// ticks is left out of the described fields and starts at 0 in a copy, while power is carried
// over.
ENGINE_TYPE(CountingAsset, BaseSO) {
    FIELD(power);
    FIELD(nested);
}

class LifecycleTest : public Testing::EngineTest {
protected:
    LifecycleTest() {
        Load(R"(
hero: {type: Identity}
asset: {type: CountingAsset, id: a, tick: true, power: 3, nested: inner}
inner: {type: CountingAsset}
all: {name: p, LifecycleProbe: {initOnStart: true, earlyTick: true, tick: true, lateTick: true, fixedTick: true}}
thorough: {name: p, LifecycleProbe: {cleanUpOnDestroy: true, steps: [disable, clean]}}
named: {LifecycleProbe: {identity: hero}}
a: {name: a, LifecycleProbe: {earlyTick: true, tick: true, steps: [early, tick]}}
b: {base: a, name: b}
tree:
  MonoInitializer: {}
  children:
    On: {LifecycleProbe: {steps: init}}
    Off: {active: false, LifecycleProbe: {steps: init}}
empty: {type: Scene}
)");
    }

    Ticker& SharedTicker() { return Get<Ticker>("shared/ticker"); }
};

TEST_F(LifecycleTest, BehaviourRunsItsStepsInOrderAndTicksOnlyWhileEnabled) {
    auto& probe = Spawn<LifecycleProbe>("all");
    EXPECT_EQ(TakeJournal(), "p.bind p.listen p.enable");
    // Init waits for the first frame, and this frame length yields one fixed tick, ahead of the
    // early one.
    Step(1, 0.021);
    EXPECT_EQ(TakeJournal(), "p.init p.fixed p.early p.tick p.late");
    probe.SetEnabled(false);
    // These frames would add ticks to the journal if disabling did not unsubscribe the probe.
    Step(2);
    probe.GetSceneObject().Destroy();
    EXPECT_EQ(TakeJournal(), "p.disable p.unlisten p.unbind");
}

TEST_F(LifecycleTest, CleanUpOnDestroyRepeatsTheDisableSteps) {
    Spawn("thorough").Destroy();
    // Destroying an enabled object disables it once, and cleanUpOnDestroy runs the disable step
    // again before the clean step.
    EXPECT_EQ(TakeJournal(), "p.disable p.disable p.clean");
}

TEST_F(LifecycleTest, MonoInitializerReachesInactiveChildren) {
    Spawn("tree");
    Step(2);
    EXPECT_EQ(TakeJournal(), "On.init Off.init");
}

TEST_F(LifecycleTest, FirstHolderKeepsAnIdentityAndNobodyInheritsIt) {
    auto& identity = Get<Identity>("hero");
    int changes = 0;
    identity.OnChangedEvent.Add(nullptr, [&] { ++changes; });
    auto& first = Spawn<LifecycleProbe>("named");
    auto& second = Spawn<LifecycleProbe>("named");
    second.SetEnabled(false);
    second.SetEnabled(true);
    // The second probe tried to claim the identity on spawning and again on being enabled, and
    // both times the first one kept it.
    EXPECT_EQ(identity.Value().As<LifecycleProbe>(), &first);

    first.SetEnabled(false);
    EXPECT_FALSE(identity.Value());
    identity.SetValue(nullptr);
    // The changes are the first probe's claim, its release and the explicit null, which notifies
    // although the identity was already empty.
    EXPECT_EQ(changes, 3);
    // The subscriber refers to the local counter and must not be called after this body returns.
    identity.OnChangedEvent.Clear();
}

TEST_F(LifecycleTest, CopiesRememberTheAuthoredAssetAndStartFresh) {
    auto& authored = Get<CountingAsset>("asset");
    authored.Enable();
    Step(2);
    authored.Disable();
    Step();
    EXPECT_EQ(authored.ticks, 2);

    const auto copy = authored.CreateCopy<CountingAsset>();
    const auto grandchild = copy->CreateCopy<CountingAsset>();
    EXPECT_EQ(grandchild->power, 3);
    EXPECT_EQ(grandchild->ticks, 0);
    EXPECT_EQ(grandchild->Id(), "a");
    // A copy of a copy still leads back to the authored asset, not to the copy in between.
    EXPECT_TRUE(grandchild->IsInstanceOf(authored));
    EXPECT_TRUE(grandchild->IsSameOriginal(copy));
    EXPECT_TRUE(grandchild->nested->IsInstanceOf(authored.nested));
    // An authored asset has no original, so it does not match even itself. A copy requested as an
    // unrelated type comes back empty.
    EXPECT_FALSE(authored.IsSameOriginal(authored));
    EXPECT_FALSE(authored.CreateCopy<Identity>());
}

TEST_F(LifecycleTest, ATickWorksOnTheSubscribersItBeganWith) {
    auto& a = Spawn<LifecycleProbe>("a");
    auto& b = Spawn<LifecycleProbe>("b");
    // In the first frame a disables b during tick, yet b still ticks because that phase had begun
    // with it. In the second frame a enables b during early, too late for b.early but in time for
    // the tick phase.
    a.onStep = [&](const std::string& step) { b.SetEnabled(step == "early"); };
    Step();
    EXPECT_EQ(TakeJournal(), "a.early b.early a.tick b.tick");
    Step();
    EXPECT_EQ(TakeJournal(), "a.early a.tick b.tick");
    a.onStep = nullptr;
}

TEST_F(LifecycleTest, AFailingSubscriberDoesNotStopTheOthers) {
    Spawn<LifecycleProbe>("a").onStep = [](const std::string& step) {
        if (step == "tick") throw std::runtime_error("broken");
    };
    Spawn("b");
    Step();
    EXPECT_THAT(TakeJournal(), testing::EndsWith("b.tick"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(LifecycleTest, ADestroyedDriverIsRemadeWithAllSubscriptions) {
    auto& asset = Get<CountingAsset>("asset");
    asset.Enable();
    // Without its driver the ticker sends no ticks, so the asset's count stays at 0 after the next
    // frame.
    FindObjectOfType<TickerMono>()->GetSceneObject().Destroy();
    Step();
    EXPECT_EQ(asset.ticks, 0);

    // Subscribing remakes the driver and adds a second subscription beside the one from Enable.
    // The next frame counts 2, and after one is removed the last frame counts 1, which makes 3.
    SharedTicker().SubTick(asset);
    Step();
    SharedTicker().UnsubTick(asset);
    Step();
    EXPECT_EQ(asset.ticks, 3);
}

TEST_F(LifecycleTest, TickerRoutinesAndTweensOutliveASceneLoadedInTheSameFrame) {
    // The text is taken by value because the routine resumes after the statement that started it
    // has ended.
    const auto note = [](std::string text) -> Routine {
        co_await WaitSeconds(0.1f);
        Journal(text);
    };
    SharedTicker().StartRoutine(note("kept"));
    SharedTicker().StopRoutine(SharedTicker().StartRoutine(note("stopped")));
    Tweens::DelayedCall(&SharedTicker(), 0.2f, [] { Journal("tween"); });
    LoadScene("empty");
    // This covers both the routine's 0.1 s and the tween's 0.2 s, which also fixes their order in
    // the journal.
    StepSeconds(0.3);
    EXPECT_EQ(TakeJournal(), "kept tween");
}

} // namespace
} // namespace Velmora

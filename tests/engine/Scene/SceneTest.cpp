/*
 * Drives scene objects through spawning, activation, destruction, reparenting and scene loading,
 * and compares the order of callbacks that the probes write into a shared journal. Take empties
 * that journal, so each comparison covers what happened since the last one. Spawning, activating
 * and destroying call back immediately, while starts, updates, queued loads and the freeing of
 * memory wait for Step.
 */
#include "engine/Reflection/Describe.h"
#include "tests/engine/Scene/Probe.h"
#include "tests/support/EngineTest.h"

namespace Testing {
// Registers the type so that the YAML below can name it as a component; the empty body gives it no
// fields to set.
ENGINE_TYPE(Probe, Engine::Behaviour) {}
} // namespace Testing

namespace {

using namespace Engine;
using namespace Testing;
using namespace testing;
using Engine::Ref;

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        // The child c is inactive and its probe stays silent, so it appears in no expected journal
        // and counts only in searches that include inactive objects.
        Load(R"(
a: {Probe: , children: {b: {Probe: }, c: {active: false, Probe: }}}
first: {type: Scene, children: {x: {Probe: }, y: {Probe: }}}
second: {type: Scene, children: {z: {Probe: }}}
)");
    }

    static ProbeJournal& Journal() { return Service<ProbeJournal>(); }
};

TEST_F(SceneTest, CallbacksComeInOrderAndInsideTheCallThatCausesThem) {
    SceneObject& a = Spawn("a");
    // The whole tree is created before any part of it is enabled, so an enable callback can rely
    // on its relatives having been created.
    EXPECT_EQ(Journal().Take(), "a.create b.create a.enable b.enable");
    Step();
    EXPECT_EQ(Journal().Take(), "a.start b.start a.update b.update a.late b.late");
    a.SetActive(false);
    // Reactivation brings a new enable but no second start.
    a.SetActive(true);
    EXPECT_EQ(Journal().Take(), "a.disable b.disable a.enable b.enable");

    const Ref<Probe> b = a.GetTransform().Find("b")->GetComponent<Probe>();
    a.Destroy();
    EXPECT_EQ(Journal().Take(), "a.disable b.disable a.destroy b.destroy");
    // A reference reads as empty from the moment of destruction, although the memory is kept until
    // the next step so that code still running on the object stays valid.
    EXPECT_FALSE(b);
    EXPECT_TRUE(b.IsInMemory());
    Step();
    EXPECT_FALSE(b.IsInMemory());
    EXPECT_THAT(Scenes::Active().Roots(), IsEmpty());
}

TEST_F(SceneTest, ABehaviourParkedAtOnceStartsAtItsFirstRealUse) {
    SceneObject& a = Spawn("a");
    a.SetActive(false);
    Step();
    EXPECT_THAT(Journal().Take(), Not(HasSubstr("start")));
    a.SetActive(true);
    Step(2);
    EXPECT_THAT(Journal().Take(), StartsWith("a.enable b.enable a.start b.start a.update"));
}

TEST_F(SceneTest, AnObjectMayDestroyItselfInAnyOfItsCallbacks) {
    // One full round before the count puts whatever a first spawn leaves behind into the baseline.
    Spawn("a").Destroy();
    Step();
    const std::size_t before = Lifetime::LiveObjects();
    for (const std::string_view moment : {"create", "enable", "start", "update", "late", "disable", "destroy"}) {
        Journal().Take();
        Journal().react = [&](Behaviour& probe, std::string_view what) {
            // Both probes react, so the root may be told to destroy itself again while it is
            // already going.
            if (what == moment) probe.GetTransform().Root().GetSceneObject().Destroy();
        };
        const Ref<SceneObject> a = Spawn("a");
        Step();
        // The reference is empty if an earlier moment has already destroyed the object; these
        // calls bring about the "disable" and "destroy" moments for the others.
        if (a) a->SetActive(false);
        if (a) a->Destroy();
        Step();
        // The pattern rejects any entry of a after its own destroy, while entries of b may still
        // follow.
        EXPECT_THAT(Journal().text, AllOf(HasSubstr("a.destroy"), Not(ContainsRegex("a.destroy.* a\\.")))) << moment;
        EXPECT_EQ(Lifetime::LiveObjects(), before) << moment;
    }
    // The reaction refers to the loop's variable, so it must be gone before later callbacks, such
    // as those of the teardown, could run it.
    Journal().react = nullptr;
}

TEST_F(SceneTest, AnErrorInACallbackIsLoggedWithThePathAndTheFrameGoesOn) {
    Spawn("a");
    Journal().react = [](Behaviour& probe, std::string_view what) {
        // Calling through an empty reference throws inside b's update; the log then has to name b
        // by its path from the root.
        if (what == "update" && probe.GetSceneObject().Name() == "b") Ref<Probe>()->Note("");
    };
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre("a/b (Probe): used an empty reference"));
    EXPECT_THAT(Journal().Take(), EndsWith("a.late b.late"));
}

TEST_F(SceneTest, WhatIsPutUnderADestroyedObjectGoesWithIt) {
    SceneObject& doomed = SceneObject::Create("doomed");
    doomed.Destroy();
    const Ref<SceneObject> late = Spawn("a");
    // The parent is already destroyed but not yet freed, and its new child shares its fate at the
    // end of the frame.
    late->GetTransform().SetParent(&doomed.GetTransform());
    Step();
    EXPECT_FALSE(late);
    EXPECT_THAT(Journal().Take(), EndsWith("a.disable b.disable a.destroy b.destroy"));
}

TEST_F(SceneTest, ASingleLoadReplacesAllButThePersistentObjects) {
    LoadScene("first");
    EXPECT_EQ(Journal().Take(), "x.create y.create x.enable y.enable");
    // Roots keep the order of the file, so index 1 is y, which outlives the single load below.
    Scenes::Active().Roots()[1]->KeepAcrossScenes();

    Scene* loaded = nullptr;
    Scenes::LoadAsync(AssetRef<SceneAsset>("test/second"), SceneMode::Single,
                      {nullptr, [&](Scene* scene) { loaded = scene; }});
    EXPECT_EQ(loaded, nullptr);
    Step();
    EXPECT_EQ(loaded, &Scenes::Active());
    // The old scene is taken down before the new one is created, and y, being persistent, is not
    // heard at all.
    EXPECT_THAT(Journal().Take(), StartsWith("x.disable x.destroy z.create z.enable"));

    Scene& extra = Scenes::Load(Get<SceneAsset>("first"), SceneMode::Additive);
    // The four are the kept y, z, and the new x and y; unloading the extra scene leaves the first
    // two.
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 4u);
    Scenes::Unload(extra);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 2u);

    std::string atQuit;
    Journal().Take();
    // The text is copied at each callback, so the comparison does not depend on the journal after
    // Quit. Each object hears of the quitting before the first is disabled, and the persistent one
    // goes last.
    Journal().react = [&](Behaviour&, std::string_view) { atQuit = Journal().text; };
    Quit();
    EXPECT_EQ(atQuit, "z.quit y.quit z.disable z.destroy y.disable y.destroy");
}

TEST_F(SceneTest, OfTheLoadsWaitingThatOfTheHighestPriorityIsMadeFirst) {
    std::string made;
    const auto load = [&](const char* name, int priority) {
        Scenes::LoadAsync(AssetRef<SceneAsset>(name), SceneMode::Additive,
                          {nullptr, [&made, name](Scene*) { made += std::string(name) + " "; }}, priority);
    };
    load("test/second", 0);
    load("test/first", 100);
    load("test/second", 100);
    Step();
    // The two loads of priority 100 come in the order they were asked for, then the one of
    // priority 0, all in one step. Were ties reversed, "test/second" would stand first.
    EXPECT_EQ(made, "test/first test/second test/second ");
}

TEST_F(SceneTest, SearchesPassOverInactiveAndDestroyedObjects) {
    SceneObject& a = Spawn("a");
    EXPECT_EQ(a.GetComponentsInChildren<Probe>().size(), 2u);
    EXPECT_EQ(a.GetComponentsInChildren<Probe>(Inactive::Include).size(), 3u);
    Transform& b = *a.GetTransform().Find("b");
    b.GetComponent<Probe>()->DestroyComponent();
    // The probe of b is destroyed though not yet freed, so the search upwards passes it by and
    // finds that of a.
    EXPECT_EQ(b.GetComponentInParent<Probe>(), a.GetComponent<Probe>());
    Step();
    // What remains is the transform.
    EXPECT_EQ(b.GetSceneObject().Components().size(), 1u);
}

TEST_F(SceneTest, ReparentingKeepsTheWorldOrTheLocalPose) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    parent.SetPositionAndRotation({10, 0, 0}, Euler(0, 90, 0));
    parent.SetLocalScale(Vec3(2));
    Transform& child = SceneObject::Create("child").GetTransform();
    child.SetPosition({0, 0, 1});

    child.SetParent(&parent, Keep::LocalPose);
    // The local offset (0, 0, 1) is doubled by the parent's scale and turned by 90 degrees onto
    // the x axis, giving (2, 0, 0), to which the parent's 10 is added.
    EXPECT_THAT(child.Position(), IsNear(Vec3(12, 0, 0)));
    EXPECT_THAT(child.Forward(), IsNear(Axis::Right));
    parent.SetPosition({});
    // Without a second argument the world pose is kept: the parent now stands at the origin, so
    // the child's place (2, 0, 0) and its scale of 2 become local values.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3(2, 0, 0)));
    EXPECT_THAT(child.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THROW(child.SetParent(&child), std::logic_error);
}

} // namespace

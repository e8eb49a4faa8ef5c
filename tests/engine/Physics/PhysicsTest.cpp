/*
 * Covers shape queries, trigger and collision callbacks, and culling groups. Tests spawn colliders
 * from the fixture's templates through Put; queries must see changes to them at once, while
 * callbacks arrive during Step and are gathered by a ContactLog attached through Listen. Layers
 * decide which triggers meet: the arrow's tip reacts to the foe and not to the hero.
 */
#include "engine/Physics/Physics.h"

#include <array>

#include "engine/Physics/Collider.h"
#include "engine/Physics/Contacts.h"
#include "engine/Physics/CullingGroup.h"
#include "tests/support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Testing::IsNear;

class ContactLog : public Component, public ITriggerListener, public ICollisionListener {
public:
    // With destroysOthers set, the other object is destroyed in the middle of the engine's own
    // round of callbacks. Its name is taken first, while it is certain to be there.
    void OnTriggerEnter(Collider& other) override {
        lines.push_back("enter " + other.GetSceneObject().Name());
        if (destroysOthers) other.GetSceneObject().Destroy();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { lines.push_back("exit " + other.GetSceneObject().Name()); }
    void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }

    std::vector<std::string> lines;
    std::vector<Collision> collisions;
    int stays = 0;
    bool destroysOthers = false;
};

class PhysicsTest : public Testing::EngineTest {
protected:
    PhysicsTest() {
        // The sizes are chosen so that the shapes reach x = 1 by different routes. The sphere's
        // radius of 0.5 grows by the largest scale, 2. The box is 4 long but turned by 90, so its
        // width of 2 faces x. The cube's half size is 1 and its scale along x is 1.
        Load(R"(
cube: {type: ModelAsset, shapes: [{box: [2, 2, 2], color: "#ffffff"}]}
sphere: {SphereCollider: {radius: 0.5}, scale: [1, 2, 1]}
capsule: {CapsuleCollider: {radius: 1, height: 6}}
box: {BoxCollider: {size: [4, 2, 2]}, rotation: 90}
mesh: {MeshCollider: {mesh: cube}, scale: [1, 3, 2]}
hull: {MeshCollider: {mesh: cube, convex: true}}
hero: {layer: Hitbox_1, CapsuleCollider: {isTrigger: true}}
foe: {layer: Hitbox_2, CapsuleCollider: {isTrigger: true}}
arrow:
  active: false
  Rigidbody: {}
  children: {Tip: {layer: Hurbox_1, SphereCollider: {radius: 0.2, isTrigger: true}}}
)");
    }

    Collider& Put(const std::string& name, const Vec3& position) {
        Collider& collider = Spawn<Collider>(name);
        collider.GetTransform().SetPosition(position);
        return collider;
    }

    // The object is inactive while the log is added and active afterwards, so the log is in place
    // when the object comes alive. For the arrow, whose template is inactive, this is also what
    // switches it on.
    ContactLog& Listen(SceneObject& object) {
        object.SetActive(false);
        ContactLog& log = object.AddComponent<ContactLog>();
        object.SetActive(true);
        return log;
    }

    static constexpr LayerMask All = LayerMask::All();
};

TEST_F(PhysicsTest, EveryShapeAnswersEveryQueryAtItsSurface) {
    // Each has its surface at x = 1.
    for (const std::string name : {"sphere", "capsule", "box", "mesh", "hull"}) {
        SCOPED_TRACE(name);
        Collider& collider = Put(name, {});
        // The direction has length 3 on purpose: the hit point must not depend on its being a unit
        // vector.
        const auto ray = Physics::Raycast({5, 0, 0}, {-3, 0, 0}, 10, All);
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->collider, &collider);
        EXPECT_THAT(ray->point, IsNear(Axis::Right));
        EXPECT_THAT(ray->normal, IsNear(Axis::Right, 0.01f));
        // From x = 5 to the surface at 1 is 4, less the sphere's radius of 0.5, which gives 3.5. A
        // cast limited to 3.4 falls just short.
        EXPECT_NEAR(Physics::SphereCast({5, 0, 0}, 0.5f, Axis::Left, 10, All).value().distance, 3.5f, 0.002f);
        EXPECT_FALSE(Physics::SphereCast({5, 0, 0}, 0.5f, Axis::Left, 3.4f, All));
        // The box after its turn and the scaled mesh reach furthest along z, to 2, so a ray at 2.1
        // passes all of them.
        EXPECT_FALSE(Physics::Raycast({5, 0, 2.1f}, Axis::Left, 10, All));
        EXPECT_TRUE(Physics::CheckSphere({2, 0, 0}, 1.01f, All));
        EXPECT_FALSE(Physics::CheckSphere({2, 0, 0}, 0.99f, All));
        EXPECT_THAT(collider.ClosestPoint({5, 0, 0}), IsNear(Axis::Right));
        // A point inside a solid is its own closest point. The mesh that is not convex is only a
        // surface, so there the answer is its wall at x = 1.
        EXPECT_THAT(collider.ClosestPoint({0.5f, 0, 0}), IsNear(Vec3(name == "mesh" ? 1 : 0.5f, 0, 0)));
        // Otherwise this shape would answer the queries meant for the next one.
        collider.SetEnabled(false);
    }
}

TEST_F(PhysicsTest, ASphereThatStartsOnAWallLeavesItAndHitsTheNext) {
    Put("mesh", {});
    const auto first = Physics::SphereCast({}, 0.2f, {1, 0, 1}, 5, All);
    ASSERT_TRUE(first);
    // The second cast starts at the contact point on the wall x = 1, so its sphere overlaps that
    // wall from the outset. It must leave it without a hit and reach the wall at z = 2, whose
    // normal points back inside.
    const auto second = Physics::SphereCast(first->point, 0.2f, Reflect({1, 0, 1}, first->normal), 5, All);
    ASSERT_TRUE(second);
    EXPECT_THAT(second->normal, IsNear(Axis::Back));

    Put("box", {20, 0, 0});
    // The box covers x from 19 to 21. A sphere that starts on its face and moves away hits
    // nothing, and neither does a cast with no distance or no direction.
    EXPECT_FALSE(Physics::SphereCast({21, 0, 0}, 0.2f, Axis::Right, 5, All));
    EXPECT_FALSE(Physics::SphereCast({21.5f, 0, 0}, 0.2f, Axis::Left, 0, All));
    EXPECT_FALSE(Physics::SphereCast({21.5f, 0, 0}, 0.2f, {}, 5, All));
}

TEST_F(PhysicsTest, OverlapsSeeChangesAtOnceAndAnswerOldestFirst) {
    std::vector<Collider*> foes;
    foes.reserve(40);
    // Foe i stands at x = 40 - 2i, so foes 19, 20 and 21 are at 2, 0 and -2. All three are in
    // reach, but a buffer of two takes only the two oldest.
    for (int i = 0; i < 40; ++i) foes.push_back(&Put("foe", {40 - 2 * i, 0, 0}));
    const LayerMask mask = LayerMask::Named({"Hitbox_2"});
    std::array<Collider*, 2> buffer{};
    EXPECT_EQ(Physics::OverlapSphere({}, 2, buffer, mask), 2);
    EXPECT_THAT(buffer, ElementsAre(foes[19], foes[20]));

    SceneObject& carrier = SceneObject::Create("Carrier");
    foes[0]->GetTransform().SetParent(&carrier.GetTransform());
    EXPECT_THAT(Physics::OverlapSphere({}, 2, mask), ElementsAre(foes[19], foes[20], foes[21]));
    // Moving the parent by -40 brings foe 0 from x = 40 to the origin, while foes 19 and 20 drop
    // out by layer and by being disabled. No step runs in between, so the query must notice all of
    // this by itself.
    carrier.GetTransform().SetPosition({-40, 0, 0});
    foes[19]->GetSceneObject().SetLayer(0);
    foes[20]->SetEnabled(false);
    // A collider without a real position must not disturb the queries for the others.
    foes[39]->GetTransform().SetPosition(Vec3(std::nanf("")));
    EXPECT_THAT(Physics::OverlapSphere({}, 2, mask), ElementsAre(foes[0], foes[21]));
    // The first foe to the right of x = -9 is at -8, which is 40 - 2 * 24.
    EXPECT_EQ(Physics::Raycast({-9, 0, 0}, Axis::Right, Infinity, mask).value().collider, foes[24]);
}

TEST_F(PhysicsTest, AMissileMeetsOnlyTheOtherTeamOncePerEntry) {
    Put("hero", {});
    Put("foe", {3, 0, 0});
    SceneObject& arrow = Spawn("arrow");
    ContactLog& log = Listen(arrow);
    // The arrow starts on top of the hero, and the empty log below shows that their layers do not
    // meet.
    Step();
    arrow.GetTransform().SetPosition({2.45f, 0, 0.55f}); // The bounds touch, the shapes do not.
    Step();
    EXPECT_THAT(log.lines, IsEmpty());

    arrow.GetTransform().SetPosition({2.35f, 0, 0});
    // The first of the three steps reports the entry, the other two a stay.
    Step(3);
    EXPECT_THAT(log.lines, ElementsAre("enter foe"));
    EXPECT_EQ(log.stays, 2);

    // Back to the pool and out again within one frame.
    arrow.SetActive(false);
    arrow.SetActive(true);
    Step();
    arrow.GetTransform().SetPosition({9, 0, 0});
    Step();
    // The first exit and the second entry come from switching the arrow off and on, both reported
    // by a single step. The last exit comes from moving it away.
    EXPECT_THAT(log.lines, ElementsAre("enter foe", "exit foe", "enter foe", "exit foe"));
}

TEST_F(PhysicsTest, AListenerMayDestroyWhatItTouches) {
    Put("foe", {});
    Put("foe", {});
    ContactLog& log = Listen(Spawn("arrow"));
    log.destroysOthers = true;
    Step(3);
    // Both foes are entered although the first is destroyed during its own callback, and a
    // destroyed foe brings no exit.
    EXPECT_THAT(log.lines, ElementsAre("enter foe", "enter foe"));
}

TEST_F(PhysicsTest, TwoSolidsCollide) {
    Put("mesh", {});
    // The capsule's radius is 1, so at x = 1.8 it reaches 0.2 into the mesh. The normal points
    // from the mesh towards the listener.
    ContactLog& log = Listen(Put("capsule", {1.8f, 0, 0}).GetSceneObject());
    Step(2);
    ASSERT_EQ(log.collisions.size(), 1u);
    EXPECT_NEAR(log.collisions[0].point.x, 1, 0.01f);
    EXPECT_THAT(log.collisions[0].normal, IsNear(Axis::Right, 0.01f));
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PhysicsTest, ACullingGroupReportsFirstStatesAndThenChanges) {
    using Report = std::array<int, 3>;
    std::vector<Report> reports;
    const Ref<CullingGroup> group = New<CullingGroup>();
    group->SetBoundingSpheres({{{30, 0, 0}, 15}, {{100, 0, 0}, 15}});
    // Three limits make four bands, counted from 0, with band 3 beyond 70. Distances run to the
    // nearest point of a sphere. From the origin they are 30 - 15 = 15, band 0, and 100 - 15 = 85,
    // band 3.
    group->SetBoundingDistances({22, 45, 70});
    group->onStateChanged.Add(nullptr, [&](const CullingGroupEvent& event) {
        reports.push_back({event.index, event.previousBand, event.currentBand});
    });
    Step();
    EXPECT_THAT(reports, IsEmpty());

    Transform& hero = SceneObject::Create("Hero").GetTransform();
    group->SetDistanceReferencePoint(&hero);
    Step(2);
    // From x = 45 the first sphere is still in band 0 and stays silent. The second is 55 - 15 = 40
    // away and moves to band 1.
    hero.SetPosition({45, 0, 0});
    Step();
    // The move after this would change bands again, so the list ending where it does shows that a
    // disposed group is silent.
    group->Dispose();
    hero.SetPosition({});
    Step();
    EXPECT_THAT(reports, ElementsAre(Report{0, -1, 0}, Report{1, -1, 3}, Report{1, 3, 1}));
}

} // namespace
} // namespace Engine

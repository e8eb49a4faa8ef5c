/*
 * Exercises the small helpers of the framework: delayed calls, component caches, tree-wide
 * setters, transforms, tweens, enum flags, a springy rope, links and web requests. The tests spawn
 * objects from two shared templates or create bare ones, call a helper and check the outcome,
 * using the journal where the order of callbacks matters. The root template has one active and one
 * inactive child, so it shows which helpers look at inactive objects.
 */
#include "engine/Core/Device.h"
#include "engine/Effects/LineRenderer.h"
#include "framework/Core/Ticker.h"
#include "framework/Utils/DeviceUtils.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "framework/Utils/Extensions/ContainerExtensions.h"
#include "framework/Utils/Extensions/EnumerationExtensions.h"
#include "framework/Utils/Extensions/FlipXExtension.h"
#include "framework/Utils/Extensions/ParticleExtension.h"
#include "framework/Utils/Extensions/SceneObjectExtension.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "framework/Utils/GrapplingRope.h"
#include "framework/Utils/TweenHelper.h"
#include "framework/Utils/UrlUtils.h"
#include "framework/Utils/WebRequestAwaiter.h"
#include "tests/framework/Probes.h"

namespace Velmora {
namespace {

using Testing::IsNear;

class ExtensionsTest : public Testing::EngineTest {
protected:
    ExtensionsTest() {
        Load(R"(
root:
  LifecycleProbe: {steps: none}
  ResponseProbe: {}
  ResponseProbe#spare: {}
  ParticleSystem: {sortingOrder: 2}
  children:
    On: {ParticleSystem: {sortingOrder: 3}, LineRenderer: {width: 0, positions: [[1, 1, 1], [2, 3, 4]]}}
    Off: {active: false, LineRenderer: {positions: [[9, 9, 9], [8, 8, 8]]}}
rope:
  LineRenderer: {}
  GrapplingRope:
    {segment: 4, damper: 14, strength: 800, velocity: 15, waveCount: 1, waveHeight: 1, lineRenderer: .,
     affectCurve: [[0, 0], [0.5, 1], [1, 0]]}
)");
    }
};

TEST_F(ExtensionsTest, DelayedCallsWaitForTheirOwnClockAndEndWithTheObject) {
    auto& host = Spawn<LifecycleProbe>("root");
    const auto note = [](const char* text) { return [=] { Journal(text); }; };
    // Scaled time stands still while the calls wait, so "scaled" cannot come due before the host
    // is switched off. That ends the call, and it stays silent when time runs again.
    Time::SetScale(0);
    BehaviourExtension::Delay(host, 0.1f, false, note("scaled"));
    BehaviourExtension::Delay(host, 0.1f, true, note("real"));
    // A whole number without a flag selects the overload that counts frames instead of seconds.
    BehaviourExtension::Delay(host, 2, note("frames"));
    // An absent callback is allowed and must not fail when its frame comes.
    BehaviourExtension::Delay(host, 1, nullptr);
    // A delay of zero frames runs inside the call itself, before any frame, which is why "now" is
    // noted on its own.
    BehaviourExtension::Delay(host, 0, note("now"));
    BehaviourExtension::WaitForEndOfFrame(host, note("end"));
    BehaviourExtension::WaitUntil(host, [] { return Time::UnscaledNow() > 0.2f; }, note("until"));
    EXPECT_EQ(TakeJournal(), "now");
    StepSeconds(0.3);
    host.GetSceneObject().SetActive(false);
    Time::SetScale(1);
    StepSeconds(0.3);
    EXPECT_EQ(TakeJournal(), "end frames real until");
}

// Both caches hold the first probe until it is destroyed. The cache for the own object then
// searches again and finds the spare; the one that includes children returns null although the
// spare is there.
TEST_F(ExtensionsTest, OnlyTheOwnObjectCacheSearchesAgain) {
    SceneObject& root = Spawn("root");
    Ref<ResponseProbe> own, below;
    ResponseProbe* first = BehaviourExtension::GetAndCacheComponent(root, own);
    EXPECT_EQ(BehaviourExtension::GetAndCacheComponentInChildren(root, below), first);
    first->DestroyComponent();
    Component* spare = SceneObjectExtension::GetComponentNoAlloc(root, TypeOf<ResponseProbe>());
    EXPECT_TRUE(spare && spare != first);
    EXPECT_EQ(BehaviourExtension::GetAndCacheComponent(root, own), spare);
    EXPECT_EQ(BehaviourExtension::GetAndCacheComponentInChildren(root, below), nullptr);

    std::optional<std::vector<Ref<LineRenderer>>> lines;
    BehaviourExtension::GetAndCacheComponentsInChildren(root, lines);
    // The filled cache is returned as it is, so asking for inactive objects now still yields only
    // the one line found before.
    EXPECT_EQ(BehaviourExtension::GetAndCacheComponentsInChildren(root, lines, Inactive::Include).size(), 1u);
    // This search does count the line on the inactive child.
    EXPECT_EQ(InterfaceUtils::GetAllInterfaces<LineRenderer>().size(), 2u);
}

TEST_F(ExtensionsTest, TreeWideHelpersPassOverWhatTheyShould) {
    SceneObject& root = Spawn("root");
    const SceneObject& on = root.GetTransform().Find("On")->GetSceneObject();
    // The mask has bits 1 and 9 set, and the highest of them becomes the layer. Off is inactive
    // and keeps layer 0.
    SceneObjectExtension::SetLayerRecursive(root, LayerMaskExtension::ToObjectLayer({0b1000000010}));
    EXPECT_EQ(on.Layer(), 9);
    EXPECT_EQ(root.GetTransform().Find("Off")->GetSceneObject().Layer(), 0);

    ParticleExtension::SetSortingOrder(*root.GetComponent<ParticleSystem>(), 5);
    // The order is added to the child's own instead of replacing it: 3 + 5 = 8.
    EXPECT_EQ(on.GetComponent<ParticleSystem>()->sortingOrder, 8);
    // Off's line, with its points around 8 and 9, would widen these bounds if inactive children
    // counted.
    EXPECT_EQ(TransformExtensions::GetBounds(root.GetTransform()), on.GetComponent<LineRenderer>()->WorldBounds());
    EXPECT_EQ(TransformExtensions::GetBounds(SceneObject::Create("bare").GetTransform()), Bounds());
}

// Under a parent scaled by 2 the source's local (1, 2, 3) lies at (2, 4, 6) in the world, and the
// mirrored copy at (-2, 4, 6). The flip changes position and rotation but leaves the scale at a
// positive 2.
TEST_F(ExtensionsTest, TransformsAreCopiedAndMirrored) {
    Transform& parent = SceneObject::Create("parent").GetTransform();
    Transform& source = SceneObject::Create("source", &parent).GetTransform();
    Transform& copy = SceneObject::Create("copy").GetTransform();
    parent.SetLocalScale(Vec3(2));
    source.SetLocalPosition({1, 2, 3});
    source.SetLocalEulerAngles({0, 0, 30});
    TransformExtensions::Copy(copy, source, true, true, true, true);
    FlipXExtension::FlipX(copy);
    EXPECT_THAT(copy.Position(), IsNear(Vec3(-2, 4, 6)));
    EXPECT_THAT(copy.LocalScale(), IsNear(Vec3(2)));
    EXPECT_THAT(copy.Up(), IsNear(source.Up() * Vec3(-1, 1, 1)));
}

TEST_F(ExtensionsTest, TweensAreOverWhenCompletedKilledOrAbsent) {
    auto& ticker = Get<Ticker>("shared/ticker");
    Transform& turret = SceneObject::Create("turret").GetTransform();
    // The y of 9 is ignored, so the turret turns about the vertical only and ends up facing right.
    const Tween turn = TransformExtensions::TweenRotationXZ(turret, {4, 9, 0}, 0.1f);
    const Tween slow = Tweens::MoveY(turret, 1, 60);
    const RoutineHandle one = ticker.StartRoutine(TweenHelper::WaitForCompleted(turn));
    // The empty tween counts as over, so only the slow one, which needs 60 seconds, holds this
    // routine up until it is killed.
    const RoutineHandle all = ticker.StartRoutine(TweenHelper::WaitForTween({turn, slow, Tween()}));
    StepSeconds(0.2);
    EXPECT_THAT(turret.Forward(), IsNear(Axis::Right));
    EXPECT_TRUE(!one.IsRunning() && all.IsRunning());
    slow.Kill();
    Step();
    EXPECT_FALSE(all.IsRunning());
}

TEST_F(ExtensionsTest, FlagsFieldsAndDictionaries) {
    using namespace EnumerationExtensions;
    enum class Narrow { A = 1, B = 2, Both = 3 };
    enum class Wide : std::int64_t { High = std::int64_t{1} << 40 };
    EXPECT_TRUE(Is(Remove(Add(Narrow::A, Narrow::B), Narrow::A), Narrow::B));
    // Has asks for all the given flags, so Both has A, but A does not have Both.
    EXPECT_TRUE(Has(Narrow::Both, Narrow::A) && !Has(Narrow::A, Narrow::Both));
    // With a flag at bit 40, the test for common flags works, Has answers false even for the same
    // value, and Add throws.
    EXPECT_TRUE(HasAnyFlagInCommon(Wide::High, Wide::High) && !Has(Wide::High, Wide::High));
    EXPECT_THROW(Add(Wide::High, Wide::High), std::invalid_argument);

    EXPECT_NE(ReflectionUtils::GetFieldRecursive(TypeOf<GrapplingRope>(), "initOnStart"), nullptr);
    EXPECT_EQ(ReflectionUtils::GetFieldRecursive(TypeOf<GrapplingRope>(), "spring"), nullptr);
    const std::map<std::string, int> counts{{"a", 1}, {"b", 2}};
    EXPECT_EQ(DictionaryExtension::ToString(&counts), "[a, 1], [b, 2]");
}

TEST_F(ExtensionsTest, ARopeWhipsOnEveryShotAndSettlesStraight) {
    auto& rope = Spawn<GrapplingRope>("rope");
    const auto& line = *rope.GetComponent<LineRenderer>();
    const Vec3 hand(1, 0, 0), hook(1, 0, 8);
    Step();
    // The second shot has to match the first, which shows that ResetRope also puts the spring back
    // to its start.
    for (int shot = 0; shot < 2; ++shot) {
        rope.ResetRope(hand);
        EXPECT_EQ(line.PositionCount(), 0);
        rope.DrawRopeWithSpring(hook, hand);
        EXPECT_EQ(line.GetPosition(0), hand);
        // Point 2 of the 4 segments is the middle, where the curve and the wave are both at 1. In
        // a frame of 1/60 second the damper cuts the velocity to 15 * (1 - 14 / 60) = 11.5, which
        // lifts the point by about 0.19. The tip has covered a fifth of the 8 units, 1.6, and the
        // middle is at half of that.
        EXPECT_THAT(line.GetPosition(2), IsNear(Vec3(1, 15 * (1 - 14 / 60.0f) / 60, 0.8f)));
        for (int frame = 0; frame < 120; ++frame) rope.DrawRopeWithSpring(hook, hand);
        EXPECT_THAT(line.GetPosition(2), IsNear(Vec3(1, 0, 4)));
    }
}

TEST_F(ExtensionsTest, LinksOpenInTheAppOnlyWhereItIsInstalled) {
    const auto& links = Get<LinkSettings>("settings/links");
    StoreUtils::OpenStore();
    EXPECT_EQ(Device::LastOpenedUrl(), links.storeAppLink + "?id=" + links.applicationId);
    UrlUtils::OpenFacebookGroup();
    EXPECT_EQ(Device::LastOpenedUrl(), links.socialWebLink + links.groupId);
    // From here on the app counts as installed, so the group link, which expects the web address,
    // has to be opened before this line.
    DeviceUtils::InstalledPackages().insert(links.socialPackage);
    UrlUtils::OpenFacebookFanpage();
    EXPECT_EQ(Device::LastOpenedUrl(), links.socialAppLink + "page/" + links.fanPageId);
}

TEST_F(ExtensionsTest, AnAwaiterResumesWhenItsRequestEnds) {
    // Declared before the awaiter, so it is destroyed after it.
    struct Request : Object, IWebRequestOperation {
        bool IsDone() const override { return done; }
        Signal<>& Completed() override { return completed; }
        bool done = false;
        Signal<> completed;
    } request;
    const auto awaiter = WebRequestExtensions::GetAwaiter(request);
    EXPECT_FALSE(awaiter->IsCompleted());
    awaiter->OnCompleted({nullptr, [] { Journal("resumed"); }});
    request.done = true;
    // The callback runs inside this call, so no frame is needed before the journal is read.
    request.completed.Invoke();
    EXPECT_EQ(TakeJournal(), "resumed");
    EXPECT_TRUE(awaiter->IsCompleted());
}

} // namespace
} // namespace Velmora

/*
 * Checks how long things last: objects held by Ref and watched by Weak, subscribers of a signal,
 * values in an Any, and what survives a restart of the engine. Most tests use a Scribe that writes
 * its name to a shared page, so the page tells who was called and in what order. A Step ends the
 * frame, and with it the objects that nobody owns any more.
 */
#include "engine/Core/Device.h"
#include "engine/Core/Files.h"
#include "engine/Core/Preferences.h"
#include "engine/Core/Signal.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace Engine;
using namespace testing;
using Engine::Ref;

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Label() const = 0;
};

// Holds the page by reference, so the page must outlive the Scribe. INamed is not an Object, which
// lets the tests hold a Scribe through a Ref to a mere interface.
struct Scribe : Object, INamed {
    Scribe(std::string name, std::string& page) : name(std::move(name)), page(page) {}

    std::string Label() const override { return name; }
    void Note() { page += name; }

    std::string name;
    std::string& page;
    Ref<Scribe> partner;
};

class LifetimeTest : public Testing::EngineTest {
protected:
    std::string page;
};

TEST_F(LifetimeTest, AnObjectLastsUntilTheEndOfTheFrameInWhichItsLastOwnerLetGo) {
    Ref<Scribe> owner = New<Scribe>("a", page);
    owner->partner = New<Scribe>("b", page);
    const Weak<Scribe> watched = owner->partner;
    Step();
    owner = nullptr;
    // The owner is let go but not yet freed, so its partner is still there until the Step, which
    // frees both.
    EXPECT_EQ(watched->name, "b");
    Step();
    EXPECT_FALSE(watched);
    EXPECT_TRUE(watched.WasSet());
    EXPECT_THROW(watched->Note(), std::runtime_error);
    EXPECT_THROW(Ref<Scribe>()->Note(), std::runtime_error);
}

TEST_F(LifetimeTest, AnObjectTakenUpAgainWithinTheFrameSurvives) {
    // The Ref returned by New ends with this statement, yet the raw pointer stays valid until the
    // frame does.
    Scribe* loose = New<Scribe>("a", page).Get();
    const Ref<INamed> kept = loose;
    Step();
    EXPECT_EQ(kept->Label(), "a");
    EXPECT_EQ(kept, Ref<Scribe>(loose));
    EXPECT_EQ(kept.As<Scribe>(), loose);
}

TEST_F(LifetimeTest, TheEngineTakesCirclesOfObjectsWithIt) {
    const Ref<Scribe> first = New<Scribe>("a", page);
    first->partner = New<Scribe>("b", page);
    // The two now own each other and would never be let go; quitting frees them all the same and
    // empties the Ref held here.
    first->partner->partner = first;
    Quit();
    EXPECT_EQ(Lifetime::LiveObjects(), 0u);
    EXPECT_FALSE(first);
}

TEST_F(LifetimeTest, ASignalCallsTheListAsItWasAndRemovesTheLastEqualSubscriber) {
    Scribe a("a", page);
    Scribe b("b", page);
    Signal<> signal;
    signal.Add(&a, &Scribe::Note);
    signal.Add(&b, [&] {
        signal.Remove(&a, &Scribe::Note);
        signal.Remove(&b, &Scribe::Note);
    });
    signal.Add(&b, &Scribe::Note);
    signal.Add(&a, &Scribe::Note);
    for (int raise = 0; raise < 3; ++raise) {
        signal.Invoke();
        page += "|";
    }
    // In the first raise, a writes, then the lambda removes the last a and b, but the list as it
    // was still calls them: "aba". The second raise has the first a and the lambda, which removes
    // that a. The third writes nothing.
    EXPECT_EQ(page, "aba|a||");
}

TEST_F(LifetimeTest, ASignalSkipsFreedSubscribersAndSurvivesItsOwnEnd) {
    auto signal = std::make_unique<Signal<>>();
    Scribe last("z", page);
    signal->Add(New<Scribe>("a", page).Get(), &Scribe::Note);
    signal->Add(nullptr, [] { throw std::runtime_error("boom"); });
    // The signal is destroyed during its own call, and the subscriber after this one is still
    // reached.
    signal->Add(nullptr, [&] { signal.reset(); });
    signal->Add(&last, &Scribe::Note);
    Step();
    signal->InvokeGuarded();
    EXPECT_EQ(page, "z");
    EXPECT_THAT(TakeErrors(), ElementsAre("boom"));
}

TEST_F(LifetimeTest, AnAnyReadsBackOnlyAsWhatItHolds) {
    const Any object = New<Scribe>("a", page);
    EXPECT_EQ(object.Get<Ref<INamed>>()->Label(), "a");
    EXPECT_THROW(object.Get<Ref<SceneObject>>(), std::runtime_error);
    EXPECT_FALSE(Any().Get<Ref<Scribe>>());
    EXPECT_TRUE(Any("text").Is<std::string>());
    EXPECT_THROW(Any(1).Get<float>(), std::runtime_error);
}

TEST_F(LifetimeTest, PreferencesAndTheDeviceIdOutlastARestart) {
    const std::string id = Device::UniqueId();
    Preferences::SetString("odd key", "two\n\"lines\"");
    Preferences::SetInt("number", -4);
    Restart();
    EXPECT_EQ(Device::UniqueId(), id);
    EXPECT_EQ(Preferences::GetString("odd key"), "two\n\"lines\"");
    EXPECT_EQ(Preferences::GetInt("number"), -4);
    EXPECT_EQ(Preferences::GetInt("odd key", 7), 7);
}

TEST_F(LifetimeTest, ASecondUserOfTheDataFolderIsRefused) {
    EXPECT_THAT([&] { FolderLock second(DataFolder()); }, ThrowsMessage<std::runtime_error>(HasSubstr("Another copy")));
    Quit();
    EXPECT_NO_THROW(FolderLock{DataFolder()});
}

TEST_F(LifetimeTest, DiceFollowTheirScriptThenTheirSeed) {
    EngineRandom().Script({0, 1, 0.5f, 1});
    EXPECT_EQ(EngineRandom().Range(3, 7), 3);
    // The whole-number range leaves out its upper end, so a roll of 1 gives 6. The empty range
    // from 4 to 4 still uses up the 0.5, which leaves the last 1 for the fractional range, whose
    // end is included.
    EXPECT_EQ(EngineRandom().Range(3, 7), 6);
    EXPECT_EQ(EngineRandom().Range(4, 4), 4);
    EXPECT_EQ(EngineRandom().Range(2.0f, 4.0f), 4.0f);
    const float first = EngineRandom().Value();
    Restart();
    // The script is used up before first is drawn, so that is the first value from the seed, and
    // scripted rolls do not advance it.
    EXPECT_EQ(EngineRandom().Value(), first);
}

} // namespace

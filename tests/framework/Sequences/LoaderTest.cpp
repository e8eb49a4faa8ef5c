#include "framework/Sequences/Loader.h"

#include "engine/Input/Input.h"
#include "framework/Analytics/Analytics.h"
#include "framework/RemoteConfig/RemoteConfig.h"
#include "framework/Sequences/Launchers.h"
#include "tests/framework/Probes.h"

namespace Velmora {

/// Completes when the test says so.
class ManualPhase : public LoadPhaseBase {
public:
    int Workload() const override { return units; }
    void Load() override { Journal(Name()); }

    int units = 1;
};

ENGINE_TYPE(ManualPhase, LoadPhaseBase) {
    FIELD(units);
}

class ManualProvider : public AbstractAnalyticsProvider {
public:
    void Initialize(Delegate<> onCompleted) override { ready = std::move(onCompleted); }
    void LogEvent(const std::string& name, Dictionary& param) override {
        // The number is what is left in the dictionary on arrival, which shows whether the event's
        // name still counts among the parameters.
        Journal(fmt::format("{}:{}/{}", Name(), name, param.entries.size()));
    }
    void OnAdPaid(Dictionary*) override { Journal(Name() + ":paid"); }

    Delegate<> ready;
};

ENGINE_TYPE(ManualProvider, AbstractAnalyticsProvider) {}

namespace {

class LoaderTest : public Testing::EngineTest {
protected:
    // The entries are appended to the same YAML text, so they must start at column zero. The
    // phases a, b and c weigh 1, 2 and 1 units, 4 in all.
    Loader& Start(const std::string& phases, const std::string& entries = "") {
        Load("loader: {base: services/loader, loadPhases: " + phases + R"(}
a: {type: ManualPhase, phaseName: First}
b: {type: ManualPhase, units: 2}
c: {type: ManualPhase}
)" + entries);
        Get<Loader>("loader").Load();
        return Get<Loader>("loader");
    }

    float Progress() { return Get<FloatVariable>("services/loader/progress").Value(); }

    float Finish(const std::string& phase) {
        Get<ManualPhase>(phase).CompleteWorkload();
        return Progress();
    }
};

TEST_F(LoaderTest, RunsItsPhasesInTurnAndOnlyOnce) {
    Loader& loader = Start("[a, b, c]");
    // A second call while loading is ignored; otherwise "a" would stand in the journal twice.
    loader.Load();
    EXPECT_EQ(TakeJournal(), "a");
    EXPECT_EQ(Get<StringVariable>("services/loader/info").Value(), "First");
    // Progress goes by units, not by phases: 1/4 after a, then (1 + 2)/4 = 0.75 after b.
    EXPECT_EQ(Finish("a"), 0.25f);
    EXPECT_EQ(Finish("b"), 0.75f);
    EXPECT_EQ(loader.State(), LoaderState::Loading);
    EXPECT_EQ(Finish("c"), 1);
    EXPECT_EQ(Finish("c"), 1);
    EXPECT_EQ(loader.State(), LoaderState::Completed);
    EXPECT_THAT(LogLines(),
                testing::IsSupersetOf({"loader is loading", "[Loader] loader-b (ManualPhase) is begin! (2/3)",
                                       "[Loader] loader-b (ManualPhase) Workload: (3/4)",
                                       "[Loader] loader-b (ManualPhase) is completed! (2/3)",
                                       "[Loader] loader is completed!"}));
    loader.Load();
    EXPECT_EQ(TakeJournal(), "b c");

    // Load does nothing once completed; only Initialize lets the sequence start over, with
    // progress back at 0.
    loader.Initialize();
    loader.Load();
    EXPECT_EQ(TakeJournal(), "a");
    EXPECT_EQ(Progress(), 0);
}

TEST_F(LoaderTest, AGroupWaitsForAllOfItsPhases) {
    // The empty group weighs nothing and is passed at once, so b's 2 units out of 4 give 0.5.
    const Loader& loader = Start("[{type: ParallelLoadPhases}, {type: ParallelLoadPhases, loadPhaseBases: [a, b]}, c]");
    EXPECT_EQ(Finish("b"), 0.5f);
    EXPECT_EQ(TakeJournal(), "a b");
    Finish("a");
    // A late second completion from a must neither start c again nor count as the end of c.
    Get<ManualPhase>("a").TriggerCompleted();
    EXPECT_EQ(TakeJournal(), "c");
    EXPECT_EQ(loader.State(), LoaderState::Loading);
}

TEST_F(LoaderTest, TheAnalyticsHubWaitsForItsProvidersAndThenServesThemInOrder) {
    const Loader& loader = Start("[{base: services/loader/analytics, providers: [one, two]}, a]",
                                 "one: {type: ManualProvider}\ntwo: {type: ManualProvider}");
    Get<ManualProvider>("two").ready();
    EXPECT_EQ(TakeJournal(), "");
    Get<ManualProvider>("one").ready();
    // Reporting ready twice must move the loader on only once, so it is still waiting for a.
    Get<ManualProvider>("one").ready();
    EXPECT_EQ(TakeJournal(), "a");
    EXPECT_EQ(loader.State(), LoaderState::Loading);

    // The first raise takes event_name out of the record, leaving one parameter. Raising the same
    // record again therefore fails like the null one, which makes two errors.
    const Ref<Dictionary> record = Dictionary::Of({{"event_name", "login"}, {"day", 3}});
    for (const Ref<Dictionary>& raised : {record, record, {}}) Get<DictionaryEvent>("events/analytics").Raise(raised);
    Get<DictionaryEvent>("services/analytics/ad_paid").Raise(nullptr);
    EXPECT_EQ(TakeJournal(), "one:login/1 two:login/1 one:paid two:paid");
    EXPECT_EQ(TakeErrors(), std::vector<std::string>(2, "Param is NULL or event_name is missing!"));
}

TEST_F(LoaderTest, NoWorkAtAllCountsAsDone) {
    EXPECT_EQ(Start("{base: services/loader/analytics, providers: []}").State(), LoaderState::Completed);
    EXPECT_EQ(Progress(), 1);
}

TEST_F(LoaderTest, TheLauncherMakesEverythingBeforeItCallsForTheScreen) {
    Load(R"(
a: {name: a, LifecycleProbe: {steps: [enable, init]}}
b: {base: a, name: b}
c: {base: a, name: c}
launcher:
  Launcher: {templates: [a, b], references: [c, c], languageSourceAsset: {type: LanguageSource}, launchingScreenEvent: ui/events/launching_screen}
  ResponseProbe: {}
  LoadingScreenEventListener: {event: ui/events/launching_screen, response: ResponseProbe.Plain}
)");
    Input::SetMultiTouch(false);
    Spawn<Launcher>("launcher").Initialize();
    EXPECT_TRUE(Input::MultiTouch());
    // All templates are enabled before the first is initialized. The references follow in later
    // frames, one instance for each mention of c, and the screen's event comes last.
    EXPECT_EQ(TakeJournal(), "a.enable b.enable a.init b.init");
    Step(3);
    EXPECT_EQ(TakeJournal(), "c.enable c.init c.enable c.init plain");
}

TEST(ConfigValueTest, ReadsOneTextAsEveryType) {
    // The whole text must fit the type, apart from outer spaces and a plus sign: "1.5" is no whole
    // number and gives 0, not 1, and "True" is not "true".
    const std::tuple<const char*, double, std::int64_t, bool> cases[] = {
        {"1.5", 1.5, 0, false}, {" +30 ", 30, 30, false}, {"30s", 0, 0, false},
        {"", 0, 0, false},      {"True", 0, 0, false},    {"true", 0, 0, true}};
    for (const auto& [text, real, whole, truth] : cases) {
        const ConfigValue value(text);
        EXPECT_EQ(std::tie(value.doubleValue, value.longValue, value.booleanValue), std::tie(real, whole, truth))
            << text;
    }
}

} // namespace
} // namespace Velmora

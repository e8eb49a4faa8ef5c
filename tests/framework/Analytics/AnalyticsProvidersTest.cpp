/*
 * Runs the event and attribution providers against local libraries that write JSON lines to the
 * data folder, then reads those files back. Start loads the assets with a chosen event library,
 * and a test initializes a provider, logs events or revenue and inspects the lines. With a
 * dependency check the library becomes ready in a later step, until when events are queued. The
 * last tests work on the report file itself: its size limit, its file mode, and how it yields
 * space or drops a line that does not fit.
 */
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <fstream>

#include "engine/Core/Device.h"
#include "engine/Core/Service.h"
#include "engine/Network/Json.h"
#include "engine/Reflection/Describe.h"
#include "framework/Analytics/AdjustAnalytics.h"
#include "framework/Analytics/AnalyticsProfile.h"
#include "framework/Analytics/FirebaseAnalytics.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/GameData.h"
#include "framework/Utils/DeviceUtils.h"
#include "tests/support/EngineTest.h"

namespace Velmora {

// A player profile with two values that a test can change between events; the others are constants
// that come back in the expected properties.
class FakeProfile : public BaseSO, public IAnalyticsProfile {
public:
    int SoulFragment() const override { return soul; }
    std::int64_t TotalSoulFragment() const override { return totalSoul; }
    int PremiumCurrency() const override { return 2; }
    std::int64_t TotalPremiumCurrency() const override { return 9; }
    std::string CurrentHeroLog() const override { return "c_Flayer_lv_3"; }

    int soul = 0;
    std::int64_t totalSoul = 0;
};

ENGINE_TYPE(FakeProfile, BaseSO) {}

// The id starts out empty, in which case events carry the device's id as player_id.
class FakePlayers : public BaseSO, public IPlayerIdSource {
public:
    std::string PlayerId() const override { return playerId; }

    std::string playerId;
};

ENGINE_TYPE(FakePlayers, BaseSO) {}

} // namespace Velmora

namespace {

using namespace Velmora;

class AnalyticsProvidersTest : public Testing::EngineTest {
protected:
    // The argument is spliced into the YAML as the event library, so a test picks its behaviour
    // there. Call this before Events or Log, which look up the assets it loads.
    void Start(const std::string& library) {
        Load(R"(
profile: {type: FakeProfile}
players: {type: FakePlayers}
library: )" + library +
             R"(
events: {type: FirebaseAnalytics, playPersistentData: profile, playFabPlayerData: players, sdk: library}
attribution_library: {type: LocalAttributionSdk, fileName: attribution.jsonl}
attribution: {type: AdjustAnalytics, adjustAndroidToken: token, sdk: attribution_library}
)");
    }

    FirebaseAnalytics& Events() { return Get<FirebaseAnalytics>("events"); }

    void Log(const std::string& name, Dictionary::Entries entries = {}) {
        Events().LogEvent(name, *Dictionary::Of(std::move(entries)));
    }

    /// What an advert's mediation reports when it has been paid.
    static Ref<Dictionary> Revenue() {
        return Dictionary::Of({{"mediation", "M"},
                               {"network", "N"},
                               {"placement", "P"},
                               {"unit", "U"},
                               {"adFormat", "Rewarded"},
                               {"revenue", 0.25},
                               {"currency", "USD"}});
    }

    // Reads the file afresh at each call and parses each line by itself, so a half-written line
    // would not pass. A file that does not exist gives an empty list.
    static std::vector<Json> Lines(const std::string& fileName) {
        std::ifstream file(Device::DataFolder() / fileName);
        std::vector<Json> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(Json::Parse(line));
        return lines;
    }

    // The group and the name must both be in the line; a JSON null is given as "(none)" to tell it
    // from an empty text.
    static std::string Text(const Json& line, std::string_view group, std::string_view name) {
        const Json* value = line.Find(group)->Find(name);
        return value->IsNull() ? "(none)" : *value->TryGet<std::string>();
    }

    // Turns the parameters into "name=value" texts in file order. An event without the field gives
    // an empty list, and numbers are read as doubles, so 3 prints as "3".
    static std::vector<std::string> Parameters(const Json& line) {
        std::vector<std::string> texts;
        const Json* parameters = line.Find("parameters");
        if (!parameters) return texts;
        for (const Json& parameter : *parameters->TryGet<Json::Items>()) {
            const Json& value = *parameter.Find("value");
            const auto* number = value.TryGet<double>();
            texts.push_back(*parameter.Find("name")->TryGet<std::string>() + "=" +
                            (number ? fmt::format("{}", *number) : *value.TryGet<std::string>()));
        }
        return texts;
    }
};

TEST_F(AnalyticsProvidersTest, EventsWaitForTheLibraryAndKeepThePropertiesOfTheirMoment) {
    Start("{type: LocalEventAnalyticsSdk, checkDependencies: true}");
    int completions = 0;
    Events().Initialize(Delegate<>(nullptr, [&] { ++completions; }));
    // The value is changed between the two queued events, so that each must show the one that held
    // when it was logged: 5 and 7.
    Get<FakeProfile>("profile").soul = 5;
    Log("first", {{"day", 3}, {"won", true}});
    Get<FakeProfile>("profile").soul = 7;
    Log("second");
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Events().PendingCount(), 2u);
    EXPECT_TRUE(Lines("analytics.jsonl").empty());

    // The check ends in this step, which completes the start and writes out the queued events
    // before "third" is logged.
    Step();
    EXPECT_EQ(completions, 1);
    Get<FakePlayers>("players").playerId = "P-1";
    GameData::Set("last_task_properties", std::string("task_3"));
    // The reported total is 32 bits wide: 2^32 + 4 arrives as "4".
    Get<FakeProfile>("profile").totalSoul = (std::int64_t{1} << 32) + 4;
    Log("third", {{"ratio", 0.5f}});

    const std::vector<Json> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    const std::string device = DeviceUtils::GetDeviceId();
    EXPECT_EQ(*lines[0].Find("event")->TryGet<std::string>(), "first");
    EXPECT_EQ(*lines[0].Find("user_id")->TryGet<std::string>(), device);
    EXPECT_EQ(Parameters(lines[0]), (std::vector<std::string>{"day=3", "won=True"}));
    EXPECT_EQ(Parameters(lines[1]), std::vector<std::string>());
    // An event without parameters omits the field altogether instead of writing an empty list.
    EXPECT_EQ(lines[1].Find("parameters"), nullptr);
    EXPECT_EQ(Parameters(lines[2]), std::vector<std::string>{"ratio=0.5"});
    const std::vector<std::tuple<int, std::string, std::string>> properties{
        {0, "current_soul", "5"},   {1, "current_soul", "7"},          {0, "player_id", device},
        {2, "player_id", "P-1"},    {0, "current_task", "Null"},       {2, "current_task", "task_3"},
        {2, "total_soul", "4"},     {0, "current_bloodgem", "2"},      {0, "total_bloodgem", "9"},
        {0, "adjust_id", "(none)"}, {0, "current_event_name", "null"}, {0, "current_character_level", "c_Flayer_lv_3"},
    };
    for (const auto& [line, name, text] : properties) {
        EXPECT_EQ(Text(lines[line], "user_properties", name), text) << line << " " << name;
    }
}

TEST_F(AnalyticsProvidersTest, AFailedCheckLetsStartUpGoOnWithEventsQueuedButRevenueSentAtOnce) {
    Start("{type: LocalEventAnalyticsSdk, checkDependencies: true, dependencyStatus: UnavailableMissing}");
    int completions = 0;
    Events().Initialize(Delegate<>(nullptr, [&] { ++completions; }));
    Step();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("UnavailableMissing")));
    Log("ignored");
    // Completion is reported even though the check failed, so start-up is not blocked; the
    // provider stays unready and keeps the event in its queue.
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Events().IsReady());
    EXPECT_EQ(Events().PendingCount(), 1u);

    // A null record writes nothing: both lines found below come from the call after it.
    Events().OnAdPaid(nullptr);
    Events().OnAdPaid(Revenue().Get());
    const std::vector<Json> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(*lines[0].Find("event")->TryGet<std::string>(), "ad_impression");
    EXPECT_EQ(*lines[1].Find("event")->TryGet<std::string>(), "ads_impression");
    // The revenue lines are written although the library never started, and they say so
    // themselves; the queued event is not among them.
    EXPECT_EQ(*lines[1].Find("started")->TryGet<bool>(), false);
}

TEST_F(AnalyticsProvidersTest, RevenueBecomesTwoImpressionsInTheirOrder) {
    Start("{type: LocalEventAnalyticsSdk}");
    int completions = 0;
    Events().Initialize(Delegate<>(nullptr, [&] { ++completions; }));
    // Without a dependency check the provider completes inside Initialize, with no step in
    // between.
    EXPECT_EQ(completions, 1);
    Events().OnAdPaid(Revenue().Get());
    const std::vector<Json> lines = Lines("analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].Find("user_id")->IsNull());
    EXPECT_EQ(Parameters(lines[0]), (std::vector<std::string>{"ad_platform=M", "ad_source=N", "ad_unit_name=U",
                                                              "ad_format=Rewarded", "value=0.25", "currency=USD"}));
    // The second impression carries the revenue in millionths as a whole number: 0.25 becomes
    // 250000.
    EXPECT_EQ(Parameters(lines[1]),
              (std::vector<std::string>{"ad_format=Rewarded", "ad_unit_id=U", "placement_name=P",
                                        "revenue_ad_network=N", "mediation_platform=M", "iaa_revenue_micro=250000"}));
}

TEST_F(AnalyticsProvidersTest, AttributionIsReadyAtOnceAndItsIdReachesTheEventsLater) {
    Start("{type: LocalEventAnalyticsSdk}");
    AdjustAnalytics& attribution = Get<AdjustAnalytics>("attribution");
    int completions = 0;
    attribution.Initialize(Delegate<>(nullptr, [&] { ++completions; }));
    Events().Initialize(Delegate<>(nullptr, [] {}));
    EXPECT_EQ(completions, 1);
    // Index 1 is the attribution id's place in the list of properties; it has no value until the
    // library has reported one.
    EXPECT_FALSE(Events().GetUserProperties()[1].second.HasValue());
    EXPECT_EQ(DeviceUtils::GpsAdId(), "");

    // The ids arrive in this step, after the provider has already called itself complete.
    Step();
    EXPECT_EQ(Events().GetUserProperties()[1].second.ToString(), DeviceUtils::AdjustAdId());
    EXPECT_FALSE(DeviceUtils::AdjustAdId().empty());
    EXPECT_FALSE(DeviceUtils::GpsAdId().empty());
    EXPECT_EQ(Get<LocalAttributionSdk>("attribution_library").Config().appToken, "token");

    attribution.LogEvent("ads_complete", *Dictionary::Of({{"placement", "revive"}}));
    attribution.OnAdPaid(nullptr);
    attribution.OnAdPaid(Revenue().Get());
    const std::vector<Json> lines = Lines("attribution.jsonl");
    // Three lines stand for the start, the event and the revenue; the null record between the last
    // two adds none.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].Find("token"), nullptr);
    // The event's name is written as its token, and its parameters are left out.
    EXPECT_EQ(*lines[1].Find("token")->TryGet<std::string>(), "ads_complete");
    EXPECT_EQ(lines[1].Find("placement"), nullptr);
    EXPECT_EQ(*lines[2].Find("revenue")->TryGet<double>(), 0.25);
    EXPECT_EQ(lines[2].Find("adFormat"), nullptr);
    // The source is the mediation, not the network that supplied the advert.
    EXPECT_EQ(*lines[2].Find("source")->TryGet<std::string>(), "M");
}

TEST_F(AnalyticsProvidersTest, AReportFileMustLieInTheDataFolder) {
    Load(R"(
up: {type: LocalEventAnalyticsSdk, fileName: ../elsewhere.jsonl}
empty: {type: LocalAttributionSdk, fileName: "", maxBytes: 0}
)");
    // The second asset breaks two rules and must be reported for both, not just for the first one
    // found.
    EXPECT_THAT(Mistakes(), testing::UnorderedElementsAre(testing::HasSubstr("test.yaml:2: fileName must name"),
                                                          testing::HasSubstr("test.yaml:3: fileName must name"),
                                                          testing::HasSubstr("test.yaml:3: maxBytes must be")));
}

TEST_F(AnalyticsProvidersTest, TheReportFileStaysBoundedAndPrivate) {
    ReportFile reports("bounded.jsonl", 300);
    // Forty lines of at least ten bytes each exceed the 300 allowed, so the older ones have to
    // move to the ".old" file.
    for (int line = 0; line < 40; ++line) reports.Append(Json::Members{{"line", line}});
    const auto path = Device::DataFolder() / "bounded.jsonl";
    EXPECT_LE(std::filesystem::file_size(path), 300u);
    EXPECT_LE(std::filesystem::file_size(path.string() + ".old"), 300u);
    // However often the file has been turned over, the newest line is in the current one.
    EXPECT_EQ(*Lines("bounded.jsonl").back().Find("line")->TryGet<std::int64_t>(), 39);
    struct stat facts{};
    ASSERT_EQ(::stat(path.c_str(), &facts), 0);
    // The owner alone may read and write the file.
    EXPECT_EQ(facts.st_mode & 0777, 0600);
}

TEST_F(AnalyticsProvidersTest, TheReportFileGivesWayToTheSave) {
    ReportFile reports("bounded.jsonl", 300);
    for (int line = 0; line < 40; ++line) reports.Append(Json::Members{{"line", line}});
    const auto path = Device::DataFolder() / "bounded.jsonl";
    const std::vector<Json> newer = Lines("bounded.jsonl");
    SaveRoom& room = Service<SaveRoom>();

    // The first call gives up the ".old" file and leaves the current one whole; the second has to
    // shorten the current one.
    room.MakeRoom();
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".old")) << "the older lines go first";
    EXPECT_EQ(Lines("bounded.jsonl").size(), newer.size());
    room.MakeRoom();
    const std::vector<Json> kept = Lines("bounded.jsonl"); // each parses whole
    EXPECT_THAT(kept.size(), testing::AllOf(testing::Gt(0u), testing::Lt(newer.size())));
    EXPECT_EQ(*kept.back().Find("line")->TryGet<std::int64_t>(), 39);

    room.SetSaveLacksRoom(true);
    reports.Append(Json::Members{{"line", 40}});
    EXPECT_EQ(Lines("bounded.jsonl").size(), kept.size()) << "no growing while the save lacks room";
    room.SetSaveLacksRoom(false);
    reports.Append(Json::Members{{"line", 41}});
    EXPECT_EQ(*Lines("bounded.jsonl").back().Find("line")->TryGet<std::int64_t>(), 41);
}

TEST_F(AnalyticsProvidersTest, AReportLineThatDoesNotFitLeavesNothingOfItself) {
    ReportFile reports("limited.jsonl", 1 << 20);
    reports.Append(Json::Members{{"line", 0}});
    const auto before = std::filesystem::file_size(reports.Path());
    // A child process takes the size limit and the ignored signal, so neither affects the rest of
    // the tests.
    const pid_t child = fork();
    if (child == 0) {
        // The file may grow by only a part of the next line.
        std::signal(SIGXFSZ, SIG_IGN);
        // Eight more bytes fit, but the line holds 64 characters and more, so its write breaks off
        // partway. With the signal ignored, the write fails instead of ending the process.
        const rlimit limit{.rlim_cur = before + 8, .rlim_max = RLIM_INFINITY};
        setrlimit(RLIMIT_FSIZE, &limit);
        reports.Append(Json::Members{{"line", std::string(64, 'x')}});
        // Leaves without running destructors or exit handlers, which belong to the parent's test
        // run. The status is 0 if the file is back at its former size.
        _exit(std::filesystem::file_size(reports.Path()) == before ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal must also count as a failure, so the way it ended is checked
    // before its status.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(Lines("limited.jsonl").size(), 1u);
}

} // namespace

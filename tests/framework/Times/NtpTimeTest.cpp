/*
 * Synchronises NtpTime with small servers on the loopback interface and checks the clock that
 * TimeUtils then shows. A test configures the component, starts a query, lets frames of no length
 * pass until the state leaves Synching, and compares state, time and number of callbacks. Network
 * answers take real time, while the engine's clock moves only when a test steps it, so the
 * expected times can be exact to a hundredth of a second.
 */
#include "framework/Times/NtpTime.h"

#include <atomic>

#include "framework/Sequences/LoadPhase.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Loopback.h"
#include "tests/support/Waits.h"

namespace Velmora {
namespace {

using Testing::LoopbackServer;
using Protocol = LoopbackServer::Protocol;
using TimeUtils::State;

class NtpTimeTest : public Testing::EngineTest {
protected:
    // The half second shows that fractions survive both protocols.
    static constexpr double ServerUtc = 2'000'000'000.5;

    // Builds a 48-byte SNTP packet: 2 leading bytes, 38 zeros and the 8-byte transmit time at
    // offset 40. The low three bits of the first byte are the mode, 4 for a server. The time holds
    // zero bytes, hence the explicit length.
    static std::string SntpAnswer(char first = 0x1C, char stratum = 2,
                                  const char* time = "\xfa\xe0\x12\x80\x80\0\0\0") {
        return std::string{first, stratum} + std::string(38, '\0') + std::string(time, 8);
    }

    // An empty optional makes a server that takes the request and stays silent.
    static LoopbackServer::Answer Always(std::optional<std::string> answer) {
        return [answer = std::move(answer)](const std::string&) { return answer; };
    }

    void Configure(const std::string& fields) {
        // Without this no server is asked, as the offline test at the end relies on.
        settings.offline = false;
        // The fields are spliced into the time entry, so they must be YAML pairs. One attempt and
        // no pause between attempts keep a failing query short.
        Load("time: {type: NtpTime, retry: 1, retryInterval: 0, " + fields +
             "}\nphase: {type: FetchTimePhase, ntpTime: time, maxWait: 2}");
        completions = 0;
    }

    static std::string Sntp(const LoopbackServer& server) {
        return fmt::format("ntpHosts: [127.0.0.1], ntpPort: {}", server.Port());
    }
    static std::string Http(const LoopbackServer& server) { return fmt::format("httpEndpoint: '{}'", server.Url()); }

    /// The engine's clock stands still meanwhile; the wait lasts as long as the loopback answer takes.
    void AwaitRealTime(const std::function<bool()>& done, const std::string& what) {
        // Frames of zero length let the component notice its answer without moving the clock that
        // the test compares.
        Testing::AwaitReal(done, what, [this] { Step(1, 0); });
    }

    // Any state but Synching ends the wait, so a synchronisation must have begun before this is
    // called.
    void AwaitOutcome() {
        AwaitRealTime([] { return TimeUtils::CurrentState() != State::Synching; }, "the clock's synchronisation");
    }

    void Synchronize() {
        Get<NtpTime>("time").Synchronize({nullptr, [this] { ++completions; }});
        AwaitOutcome();
    }

    void ExpectClock(State state, double utc) {
        EXPECT_EQ(TimeUtils::CurrentState(), state);
        EXPECT_NEAR(TimeUtils::CurrentSeconds(), utc, 0.01);
        // Exactly one callback is expected since the last reset, so a missing and a repeated call
        // both fail.
        EXPECT_EQ(completions, 1);
    }

    int completions = 0;
};

TEST_F(NtpTimeTest, SetsTheClockBySntp) {
    // The right answer comes only for a request of 1 + 47 = 48 bytes, so the test pins the
    // outgoing packet as well as the reading of the reply.
    const LoopbackServer server(Protocol::Udp, [](const std::string& request) {
        return request == "\x1B" + std::string(47, '\0') ? SntpAnswer() : "";
    });
    Configure(Sntp(server));
    Synchronize();
    ExpectClock(State::Synced, ServerUtc);
}

TEST_F(NtpTimeTest, SetsTheClockByHttpAndAsksNobodyElse) {
    const LoopbackServer http(Protocol::Http, Always(R"({"t": "2000000000.5"})"));
    const LoopbackServer sntp(Protocol::Udp, Always(SntpAnswer()));
    Configure(Http(http) + ", " + Sntp(sntp));
    Synchronize();
    ExpectClock(State::Synced, ServerUtc);
    // Both are configured, but once HTTP has answered SNTP is not even queried.
    EXPECT_EQ(sntp.Requests(), 0);
}

TEST_F(NtpTimeTest, FallsBackToDeviceTimeOnABadAnswer) {
    // Each answer breaks one rule: a packet one byte short, a client's mode (0x1B ends in 3),
    // stratum 0, an empty time, or a reply from a port that was not asked, which is ignored until
    // the query times out. Over HTTP the time must be a string holding a usable number, so the
    // bare 2000000000 is refused too.
    const std::tuple<Protocol, std::string, std::string> cases[] = {
        {Protocol::Udp, SntpAnswer().substr(0, 47), "too short"},
        {Protocol::Udp, SntpAnswer(0x1B), "not a server's"},
        {Protocol::Udp, SntpAnswer(0x1C, 0), "not a server's"},
        {Protocol::Udp, SntpAnswer(0x1C, 2, "\0\0\0\0\0\0\0\0"), "not a server's"},
        {Protocol::UdpFromAnotherPort, SntpAnswer(), "no answer in time"},
        {Protocol::Http, "<html>", "parse error"},
        {Protocol::Http, "[1]", "[NtpTime] Invalid response"},
        {Protocol::Http, R"({"t": 2000000000})", "[NtpTime] Invalid time"},
        {Protocol::Http, R"({"t": "1e300"})", "[NtpTime] Invalid time"},
        {Protocol::Http, R"({"t": "nan"})", "[NtpTime] Invalid time"},
        {Protocol::Http, R"({"t": "-40000000000"})", "[NtpTime] Cannot get server time"},
    };
    for (const auto& [protocol, answer, error] : cases) {
        SCOPED_TRACE(error);
        const LoopbackServer server(protocol, Always(answer));
        Configure(protocol == Protocol::Http ? Http(server) : Sntp(server));
        Synchronize();
        // A failure still calls back, and the clock runs on from the device's time.
        ExpectClock(State::NotSynced, StartUtc);
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr(error)));
    }
}

TEST_F(NtpTimeTest, OnlyAskingNobodyTrustsTheDevice) {
    const LoopbackServer silent(Protocol::Http, Always(std::nullopt));
    Configure(Http(silent));
    Synchronize();
    ExpectClock(State::NotSynced, StartUtc);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::StartsWith("[NtpTime] ")));

    // With no attempts allowed, no request is sent and the device's time counts as Synced, unlike
    // after a failed attempt. The server's count stays at the 1 from before.
    Load("untried: {type: NtpTime, retry: 0, " + Http(silent) + "}");
    // Configure is not used for this second component, so the counter is reset by hand.
    completions = 0;
    Get<NtpTime>("untried").Synchronize({nullptr, [this] { ++completions; }});
    AwaitOutcome();
    ExpectClock(State::Synced, StartUtc);
    EXPECT_EQ(silent.Requests(), 1);
}

TEST_F(NtpTimeTest, HoldsTheCallbackUntilAServerAnswersWhenThatIsAMust) {
    // The server's handler runs on another thread and reads both flags while the test sets them.
    std::atomic<bool> working = false;
    std::atomic<bool> due = false;
    const LoopbackServer server(Protocol::Udp, [&](const std::string&) -> std::optional<std::string> {
        if (!working) return "?";
        // Held back, or the whole synchronisation may be over before the second call comes.
        Testing::AwaitReal([&] { return due.load(); }, "the test to let the server answer");
        return SntpAnswer();
    });
    Configure("mustSyncServerTime: true, " + Sntp(server));
    Synchronize();
    // The query has failed, but with mustSyncServerTime the callback is kept rather than called.
    EXPECT_EQ(completions, 0);
    TakeErrors();

    working = true;
    Get<NtpTime>("time").ReSynchronize();
    // This call comes while the first is still waiting for its answer, so it only logs. That
    // leaves 2 requests: the failed one and one good one.
    Get<NtpTime>("time").ReSynchronize();
    EXPECT_EQ(LogLines().back(), "[NtpTime] Synching is in progress");
    due = true;
    AwaitOutcome();
    // The single completion is the callback handed over in the first Synchronize, as ReSynchronize
    // is given none.
    ExpectClock(State::Synced, ServerUtc);
    EXPECT_EQ(server.Requests(), 2);
}

TEST_F(NtpTimeTest, ThePhaseMovesOnOnceWhenTheServersAreSlow) {
    std::atomic<bool> due = false;
    const LoopbackServer server(Protocol::Udp, [&](const std::string&) {
        Testing::AwaitReal([&] { return due.load(); }, "the test to let the server answer");
        return SntpAnswer();
    });
    Configure(Sntp(server));
    LoadPhaseBase& phase = Get<LoadPhaseBase>("phase");
    phase.OnCompleted = {nullptr, [this] { ++completions; }};
    phase.Load();
    // The phase waits at most 2 seconds of engine time: 1.9 is too early, 1.9 + 0.2 = 2.1 is past
    // the limit.
    Step(1, 1.9);
    EXPECT_EQ(completions, 0);
    Step(1, 0.2);
    ExpectClock(State::Synching, StartUtc + 2.1);

    due = true;
    due.notify_all();
    AwaitOutcome();
    // The late answer still sets the clock, but must not complete the phase a second time.
    ExpectClock(State::Synced, ServerUtc);
}

TEST_F(NtpTimeTest, MayQuitInMidQuery) {
    for (const Protocol protocol : {Protocol::Udp, Protocol::Http}) {
        const LoopbackServer silent(protocol, Always(std::nullopt));
        Configure(protocol == Protocol::Http ? Http(silent) : Sntp(silent));
        Get<NtpTime>("time").Synchronize({nullptr, [this] { ++completions; }});
        // Quitting only after the request has arrived makes sure that a query is really under way.
        // Its callback must then not be called.
        AwaitRealTime([&] { return silent.Requests() == 1; }, "the server's request");
        Quit();
        EXPECT_EQ(completions, 0);
    }
}

TEST_F(NtpTimeTest, AsksNobodyWhileOffline) {
    Get<NtpTime>("services/time").Synchronize({nullptr, [this] { ++completions; }});
    // There is no wait before this check: offline, the callback comes within the call itself.
    ExpectClock(State::NotSynced, StartUtc);
}

TEST_F(NtpTimeTest, TestingTheServersLeavesTheClockAlone) {
    const LoopbackServer server(Protocol::Udp, Always(SntpAnswer()));
    Configure(Sntp(server));
    Get<NtpTime>("time").TestAllServerTime();
    // This is ServerUtc as a UTC date, with the half second dropped.
    AwaitRealTime([this] { return LogLines().back() == "[NtpTime] 2033-05-18 03:33:20"; }, "the tested server's time");
    EXPECT_THAT(LogLines(), testing::ElementsAre("[NtpTime] Test: 0/1 (127.0.0.1)", testing::HasSubstr("2033")));
    EXPECT_EQ(TimeUtils::CurrentState(), State::None);
}

} // namespace
} // namespace Velmora

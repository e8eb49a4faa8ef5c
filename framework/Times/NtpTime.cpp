/*
 * Asks a list of time servers for the current time and sets the shared clock in `TimeUtils` from
 * the first plausible answer. The questions run as a routine on the ticker, pass after pass, until
 * one succeeds or the retries are used up. `Finish` then settles the clock's state and decides
 * whether the waiting caller is told. The server list is built when the asset loads, so it
 * reflects whether there was a network at that moment.
 */
#include "framework/Times/NtpTime.h"

#include "engine/Core/Device.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Core/Ticker.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Times {
namespace {

// An answer dated before this counts as no answer.
constexpr DateTime EarliestPlausibleTime = std::chrono::sys_days{std::chrono::year{1000} / 1 / 1};
constexpr float SecondsBetweenTests = 1;

DateTime DeviceNow() {
    return TimeUtils::SecondsToDateTime(Time::DeviceUtc());
}

/// Leaves `answer`, a local of the routine that awaits this one, empty when the question was broken off.
Routine IEAsk(TimeQuery query, std::optional<DateTime>* answer) {
    try {
        while (!(*answer = query())) co_await NextFrame();
    } catch (const std::runtime_error& error) {
        // The failure ends this question alone, and the awaiting routine goes on to its next
        // server.
        Nestrel::LogErrorFormat("[NtpTime] {0}", error.what());
    }
}

} // namespace

ENGINE_TYPE(NtpTime, BaseSO) {
    FIELD(retry);
    FIELD(retryInterval).AtLeast(0);
    FIELD(mustSyncServerTime);
    FIELD(httpEndpoint);
    FIELD(ntpHosts);
    FIELD(ntpPort);
    METHOD(ReSynchronize);
    METHOD(TestAllServerTime);
}

void NtpTime::OnAssetLoaded() {
    serverPool.clear();
    if (!Device::IsNetworkReachable()) return;
    // The HTTP endpoint goes in first, so every pass asks it before the NTP hosts.
    if (!httpEndpoint.empty()) serverPool.push_back(std::make_unique<AdhocTimeServer>(httpEndpoint));
    for (const std::string& host : ntpHosts) {
        if (!host.empty()) serverPool.push_back(std::make_unique<NtpTimeServer>(host, ntpPort));
    }
}

void NtpTime::Synchronize(Delegate<> completed) {
    // The callback stays in place afterwards, so a later `ReSynchronize` can call it again.
    // `FetchTimePhase` guards against that with its `waiting` flag.
    onCompleted = std::move(completed);
    TimeUtils::OnNotSynced();
    ReSynchronize();
}

void NtpTime::ReSynchronize() {
    if (TimeUtils::CurrentState() == TimeUtils::State::Synching)
        return Nestrel::Log("[NtpTime] Synching is in progress");
    ticker->StartRoutine(IEDoSyncServerTime());
}

Routine NtpTime::IEDoSyncServerTime() {
    Nestrel::Log("[NtpTime] Start Synching..");
    TimeUtils::OnBeginSync();
    // With nobody to ask, the passes and their waits are skipped and the clock is left unsynced.
    if (serverPool.empty() && retry > 0) co_return Finish(TimeUtils::InvalidDateTime);

    // The device's time stands only when nobody is to be asked: a source that broke off vouches for nothing.
    DateTime candidate = retry > 0 ? TimeUtils::InvalidDateTime : DeviceNow();
    // With 3 retries and 2 servers, up to 6 questions are asked. With 0 the loop is skipped and
    // the device's time is accepted as the result.
    for (int pass = 1; pass <= retry; ++pass) {
        for (const std::unique_ptr<ITimeServer>& server : serverPool) {
            Nestrel::LogFormat("[NtpTime] Try: {0}/{1} ({2})", pass, retry, server->Url());
            std::optional<DateTime> answer;
            co_await IEAsk(server->GetTimeAsync(), &answer);
            // A question that broke off leaves `candidate` as it was.
            if (!answer) continue;
            candidate = *answer;
            if (candidate >= EarliestPlausibleTime) co_return Finish(candidate);
            Nestrel::LogError("[NtpTime] Cannot get server time");
        }
        // The wait follows every failed pass, the last one included, so the final result comes
        // that much later.
        co_await WaitRealSeconds(retryInterval);
    }
    Finish(candidate);
}

void NtpTime::Finish(DateTime candidate) {
    const std::string localNow = TimeToText(DeviceNow());
    if (candidate >= EarliestPlausibleTime) {
        TimeUtils::OnSynced(candidate);
        const std::string serverNow = TimeToText(TimeUtils::UtcNow());
        Nestrel::LogFormat("[NtpTime] Finished. Local Now: {0}. Server Now: {1}", localNow, serverNow);
    } else {
        TimeUtils::OnNotSynced();
        // When server time is a must, the caller isn't told of the failure and goes on waiting
        // until a later synchronisation succeeds.
        if (mustSyncServerTime) return;
        Nestrel::LogFormat("[NtpTime] Cannot get Server Time. Use Local Time. Local Now: {0}", localNow);
    }
    TriggerCompleted();
}

void NtpTime::TestAllServerTime() {
    ticker->StartRoutine(IETestAllServerTime());
}

// Asks each server once and discards the answers, so the clock stays as it is. Failures show up in
// the log through `IEAsk`.
Routine NtpTime::IETestAllServerTime() {
    const int count = static_cast<int>(serverPool.size());
    for (int index = 0; index < count; ++index) {
        Nestrel::LogFormat("[NtpTime] Test: {0}/{1} ({2})", index, count, serverPool[index]->Url());
        std::optional<DateTime> answer;
        co_await IEAsk(serverPool[index]->GetTimeAsync(), &answer);
        co_await WaitRealSeconds(SecondsBetweenTests);
    }
}

} // namespace Velmora::inline Times

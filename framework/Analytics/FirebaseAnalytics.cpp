/*
 * Logs events through the library in `sdk`, and holds them back while `ready` is false. Initialize
 * either starts the library at once or waits for an answer about its dependencies, after which
 * OnDependenciesChecked starts it; SendPending then empties the queue in the order the events
 * came. A queued event carries the user properties gathered when it was raised, so sending it late
 * does not give it newer values. OnAdPaid takes another path: it calls the library directly,
 * without looking at `ready` or the queue.
 */
#include "framework/Analytics/FirebaseAnalytics.h"

#include "engine/Reflection/Describe.h"
#include "framework/Analytics/AnalyticsProfile.h"
#include "framework/Core/ServiceLocator.h"
#include "framework/DataStorage/GameData.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Utils/DeviceUtils.h"

namespace Velmora::inline AnalyticsSystem {

ENGINE_TYPE(FirebaseAnalytics, AbstractAnalyticsProvider) {
    FIELD(playPersistentData).Required();
    FIELD(playFabPlayerData);
    FIELD(sdk).Required();
}

namespace {

AnalyticsParameter Text(std::string name, std::string text) {
    return {std::move(name), std::move(text)};
}

AnalyticsParameter Number(std::string name, double number) {
    return {std::move(name), number};
}

} // namespace

std::vector<AnalyticsParameter> ToParameters(const Dictionary& param) {
    std::vector<AnalyticsParameter> parameters;
    for (const auto& [key, value] : param.entries) {
        // The value is sent as text whatever its type, so an int 5 becomes "5". An empty value
        // becomes the variant's empty state, which differs from an empty text.
        parameters.push_back({key, value.HasValue() ? decltype(AnalyticsParameter::value)(value.ToString())
                                                    : decltype(AnalyticsParameter::value)()});
    }
    return parameters;
}

void FirebaseAnalytics::Validate(Validation& check) const {
    // A null reference passes here, as the field's Required covers that case. A reference of the
    // wrong class must fail, because GetUserProperties casts it by reference, and such a cast
    // throws std::bad_cast.
    check.Require(!playPersistentData || dynamic_cast<const IAnalyticsProfile*>(playPersistentData.Get()),
                  "playPersistentData", "must be the player's profile");
    check.Require(!playFabPlayerData || dynamic_cast<const IPlayerIdSource*>(playFabPlayerData.Get()),
                  "playFabPlayerData", "must be the backend's player data");
}

void FirebaseAnalytics::Initialize(Delegate<> onCompleted) {
    ready = true;
    if (sdk->ChecksDependencies()) {
        ready = false;
        // `onCompleted` is copied into the closure, since the answer comes after this method has
        // returned.
        sdk->CheckDependencies(
            {this, [this, onCompleted](DependencyStatus status) { OnDependenciesChecked(status, onCompleted); }});
        return;
    }
    sdk->SetCollectionEnabled(true);
    sdk->StartDefaultInstance();
    onCompleted();
    if (ready) SendPending();
}

void FirebaseAnalytics::OnDependenciesChecked(DependencyStatus status, Delegate<> onCompleted) {
    if (status != DependencyStatus::Available) {
        // It stays not ready and keeps what it is sent, but start-up must not wait for it for ever.
        Nestrel::LogErrorFormat("Could not resolve all analytics dependencies: {0}", status);
        onCompleted();
        return;
    }
    sdk->SetCollectionEnabled(true);
    sdk->SetUserId(DeviceUtils::GetDeviceId());
    sdk->StartDefaultInstance();
    // Set before `onCompleted`, so that an event raised from inside it goes straight to the
    // library, ahead of those still queued.
    ready = true;
    onCompleted();
    SendPending();
}

void FirebaseAnalytics::SendPending() {
    while (!pendingQueue.empty()) {
        // The event is moved out and popped before it is sent, so the queue is already consistent
        // during the library calls. The local object also owns the parameters whose address is
        // handed over.
        const FirebaseCacheEvent pending = std::move(pendingQueue.front());
        pendingQueue.pop_front();
        // These may be older than the player's present values; LogEvent sets fresh ones before its
        // own event.
        SetUserProperties(pending.DictionaryProperties);
        Send(pending.EventName, pending.Parameters.empty() ? nullptr : &pending.Parameters);
    }
}

void FirebaseAnalytics::LogEvent(const std::string& eventName, Dictionary& param) {
    // Converted before the check because `param` belongs to the caller and may change or be gone
    // by the time a queued event is sent.
    std::vector<AnalyticsParameter> parameters = ToParameters(param);
    if (!ready) {
        pendingQueue.push_back({eventName, GetUserProperties(), std::move(parameters)});
        return;
    }
    SetUserProperties(GetUserProperties());
    // Null is how the library is told that an event has no parameters, so an empty list is not
    // passed on.
    Send(eventName, parameters.empty() ? nullptr : &parameters);
}

void FirebaseAnalytics::OnAdPaid(Dictionary* param) {
    if (!param) return;
    // One payment is logged as two events that name the same facts differently and give the
    // revenue in different units: 0.25 is sent as `value` 0.25 here and as `iaa_revenue_micro`
    // 250000 below.
    const std::vector<AnalyticsParameter> impression{
        Text("ad_platform", TextOf(*param, "mediation")), Text("ad_source", TextOf(*param, "network")),
        Text("ad_unit_name", TextOf(*param, "unit")),     Text("ad_format", TextOf(*param, "adFormat")),
        Number("value", NumberOf(*param, "revenue")),     Text("currency", TextOf(*param, "currency"))};
    sdk->LogEvent("ad_impression", &impression);
    SetUserProperties(GetUserProperties());
    const std::vector<AnalyticsParameter> revenue{Text("ad_format", TextOf(*param, "adFormat")),
                                                  Text("ad_unit_id", TextOf(*param, "unit")),
                                                  Text("placement_name", TextOf(*param, "placement")),
                                                  Text("revenue_ad_network", TextOf(*param, "network")),
                                                  Text("mediation_platform", TextOf(*param, "mediation")),
                                                  Number("iaa_revenue_micro", NumberOf(*param, "revenue") * 1000000)};
    sdk->LogEvent("ads_impression", &revenue);
}

UserProperties FirebaseAnalytics::GetUserProperties() const {
    const auto& profile = dynamic_cast<const IAnalyticsProfile&>(*playPersistentData);
    // The assigned object wins over the service from the locator. With neither, or while the
    // player id is still empty, the device id takes its place in `player_id`.
    const auto* players = playFabPlayerData ? dynamic_cast<const IPlayerIdSource*>(playFabPlayerData.Get())
                                            : ServiceLocator::GetPlayFabPlayerData().Get();
    const std::string playerId = players ? players->PlayerId() : std::string();
    const std::string& adjustId = DeviceUtils::AdjustAdId();
    return {
        {"player_id", playerId.empty() ? DeviceUtils::GetDeviceId() : playerId},
        {"adjust_id", adjustId.empty() ? Any() : Any(adjustId)},
        {"current_task", GameData::Get<std::string>("last_task_properties", "Null")},
        {"current_soul", profile.SoulFragment()},
        {"total_soul", static_cast<int>(profile.TotalSoulFragment())},
        {"current_bloodgem", profile.PremiumCurrency()},
        {"total_bloodgem", static_cast<int>(profile.TotalPremiumCurrency())},
        {"current_character_level", profile.CurrentHeroLog()},
        {"current_event_name", std::string("null")},
    };
}

void FirebaseAnalytics::SetUserProperties(const UserProperties& properties) {
    for (const auto& [name, value] : properties) {
        sdk->SetUserProperty(name, value.HasValue() ? std::optional(value.ToString()) : std::nullopt);
    }
}

void FirebaseAnalytics::Send(const std::string& eventName, const std::vector<AnalyticsParameter>* parameters) {
    sdk->LogEvent(eventName, parameters);
}

} // namespace Velmora::inline AnalyticsSystem

#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/Core/Any.h"
#include "framework/Analytics/AbstractAnalyticsProvider.h"
#include "framework/Analytics/AnalyticsSdks.h"

namespace Velmora::inline AnalyticsSystem {

/// User properties in the order they are set; an empty value sets the property to none.
using UserProperties = std::vector<std::pair<std::string, Any>>;

/// An event that waits for the library, with the user properties of the moment it was raised.
struct FirebaseCacheEvent {
    std::string EventName;
    UserProperties DictionaryProperties;
    std::vector<AnalyticsParameter> Parameters;
};

/// Logs every event to the event-analytics library, each after the user properties that describe the player then.
/// Until the library is ready, events wait in a queue. A library that cannot run keeps them there for good, though
/// start-up is told that the provider is done.
class FirebaseAnalytics : public AbstractAnalyticsProvider {
public:
    void Initialize(Delegate<> onCompleted) override;
    using AbstractAnalyticsProvider::Initialize;
    void LogEvent(const std::string& eventName, Dictionary& param) override;
    void OnAdPaid(Dictionary* param) override;

    /// A new list on every call.
    UserProperties GetUserProperties() const;

    bool IsReady() const { return ready; }
    std::size_t PendingCount() const { return pendingQueue.size(); }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(FirebaseAnalytics);

    void OnDependenciesChecked(DependencyStatus status, Delegate<> onCompleted);
    void SendPending();
    void SetUserProperties(const UserProperties& properties);
    void Send(const std::string& eventName, const std::vector<AnalyticsParameter>* parameters);

    Ref<BaseSO> playPersistentData; ///< An `IAnalyticsProfile`.
    Ref<BaseSO> playFabPlayerData;  ///< An `IPlayerIdSource`; without one, the service bound at start-up.
    Ref<EventAnalyticsSdk> sdk;

    bool ready = false;
    std::deque<FirebaseCacheEvent> pendingQueue;
};

/// Each entry as a parameter of its text form, or of none.
std::vector<AnalyticsParameter> ToParameters(const Dictionary& param);

} // namespace Velmora::inline AnalyticsSystem

#pragma once

#include <string>

#include "framework/Analytics/AbstractAnalyticsProvider.h"
#include "framework/Analytics/AnalyticsSdks.h"

namespace Velmora::inline AnalyticsSystem {

/// Passes every event and advert revenue to the attribution library, and publishes the device ids it learns.
class AdjustAnalytics : public AbstractAnalyticsProvider {
public:
    /// Ready at once: it does not wait for the library to answer.
    void Initialize(Delegate<> onCompleted) override;
    using AbstractAnalyticsProvider::Initialize;

    /// The event's name is its token; its parameters are not sent.
    void LogEvent(const std::string& eventName, Dictionary& param) override;
    void OnAdPaid(Dictionary* param) override;

    const std::string& AdjustAppToken() const { return adjustAndroidToken; }

private:
    DESCRIBED(AdjustAnalytics);

    std::string adjustAndroidToken;
    std::string adjustIOSToken; ///< For a platform that this build does not have.
    Ref<AttributionSdk> sdk;
};

} // namespace Velmora::inline AnalyticsSystem

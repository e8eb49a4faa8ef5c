/*
 * Passes analytics calls on to the attribution library in `sdk` and stores the two device ids that
 * come back in DeviceUtils, where FirebaseAnalytics reads the attribution id for its user
 * properties. Nothing is queued here: an event goes to the library in the same call that raised
 * it.
 */
#include "framework/Analytics/AdjustAnalytics.h"

#include "engine/Reflection/Describe.h"
#include "engine/Scene/SceneObject.h"
#include "framework/Utils/DeviceUtils.h"

namespace Velmora::inline AnalyticsSystem {

ENGINE_TYPE(AdjustAnalytics, AbstractAnalyticsProvider) {
    FIELD(adjustAndroidToken);
    FIELD(adjustIOSToken);
    FIELD(sdk).Required();
}

void AdjustAnalytics::Initialize(Delegate<> onCompleted) {
    AttributionConfig config{
        .appToken = adjustAndroidToken,
        .environment = "production",
        .allowSuppressLogLevel = true,
        .logLevel = "info",
        .sendInBackground = true,
        .onStarted = {this, [](const std::string& deviceId) { DeviceUtils::AdjustAdId() = deviceId; }}};
    SceneObject& host = SceneObject::Create("Attribution");
    // The library puts its component on this object and reports its start from there, so the
    // object has to survive a scene change.
    host.KeepAcrossScenes();
    sdk->Initialize(std::move(config), host);
    sdk->RequestAdvertisingId({this, [](const std::string& advertisingId) { DeviceUtils::GpsAdId() = advertisingId; }});
    onCompleted();
}

void AdjustAnalytics::LogEvent(const std::string& eventName, Dictionary&) {
    sdk->TrackEvent(eventName);
}

void AdjustAnalytics::OnAdPaid(Dictionary* param) {
    if (!param) return;
    AdRevenueReport report{.source = TextOf(*param, "mediation")};
    // A revenue that is missing or not a number is reported as 0, and a missing text as an empty
    // string.
    report.revenue = NumberOf(*param, "revenue");
    report.currency = TextOf(*param, "currency");
    report.network = TextOf(*param, "network");
    report.placement = TextOf(*param, "placement");
    report.unit = TextOf(*param, "unit");
    sdk->TrackAdRevenue(report);
}

} // namespace Velmora::inline AnalyticsSystem

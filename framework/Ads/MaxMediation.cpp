/*
 * Connects the SDK's report lists to the mediation's own and turns the end of an initialisation
 * attempt into the caller's delegates. `SetupEvent` makes the connections once, after which
 * reports flow through without further calls. Advert reports are passed on in whichever thread
 * raised them, so their listeners cannot assume the main thread. Revenue takes a second step:
 * `OnAdPaid` turns it into a record for analytics.
 */
#include "framework/Ads/MaxMediation.h"

#include "engine/Core/Device.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Advertising {
namespace {

// Chosen when both lists carry the same arguments. The overloads below serve lists whose target
// takes less than the SDK reports.
template <class... Args>
void Relay(CallbackList<Args...>& from, CallbackList<Args...>& to) {
    from.Subscribe([&to](const Args&... args) { to.Raise(args...); });
}

void Relay(CallbackList<AdInfo>& from, CallbackList<>& to) {
    from.Subscribe([&to](const AdInfo&) { to.Raise(); });
}

void Relay(CallbackList<std::string, std::string>& from, CallbackList<std::string>& to) {
    from.Subscribe([&to](const std::string& /*unit*/, const std::string& message) { to.Raise(message); });
}

void RelayNamed(CallbackList<AdInfo>& from, CallbackList<AdInfo>& to, const std::string& mediationName) {
    // Taken by value, since the name is written into a copy and other subscribers must not see the
    // change.
    from.Subscribe([&to, mediationName](AdInfo advert) {
        advert.mediation = mediationName;
        to.Raise(advert);
    });
}

Alignment BannerAlignment(BannerPosition position) {
    switch (position) {
    case BannerPosition::Top: return Alignment::Top;
    case BannerPosition::TopLeft: return Alignment::TopLeft;
    case BannerPosition::TopRight: return Alignment::TopRight;
    case BannerPosition::BottomLeft: return Alignment::BottomLeft;
    case BannerPosition::BottomRight: return Alignment::BottomRight;
    case BannerPosition::Center: return Alignment::Center;
    // Covers the bottom position and any value not listed above.
    default: return Alignment::Bottom;
    }
}

} // namespace

ENGINE_TYPE(AdvertSdk, Asset) {}

ENGINE_TYPE(MaxMediation, AbstractMediation) {
    FIELD(sdk).Required();
    FIELD(mediationName);
    FIELD(sdkKey);
    FIELD(androidRewardedUnitKey);
    FIELD(androidInterstitialUnitKey);
    FIELD(androidBannerUnitKey);
    FIELD(iOSRewardedUnitKey);
    FIELD(iOSInterstitialUnitKey);
    FIELD(iOSBannerUnitKey);
    FIELD(analyticsAdPaidEvent).Required();
}

void MaxMediation::SetupEvent(Delegate<> onCompleted, Delegate<> onSuccess, Delegate<> onFailed) {
    onInitCompleted = std::move(onCompleted);
    onInitSuccess = std::move(onSuccess);
    onInitFailed = std::move(onFailed);
    // A repeated setup replaces the delegates but must not subscribe again, or each report would
    // arrive twice.
    if (!std::exchange(relaying, true)) RelayReports();
    sdk->account = {.sdkKey = sdkKey, .userId = Device::UniqueId(), .verboseLogging = true};
}

void MaxMediation::RelayReports() {
    sdk->initialized.Add(this, &MaxMediation::OnSdkInitialized);

    // The name is copied into the subscription, so changing `mediationName` after the first setup
    // does not affect these reports.
    RelayNamed(sdk->rewarded.loaded, OnRewardedLoaded, mediationName);
    Relay(sdk->rewarded.loadFailed, OnRewardedFailedToLoad);
    Relay(sdk->rewarded.displayed, OnRewardedShow);
    Relay(sdk->rewarded.clicked, OnRewardedClicked);
    Relay(sdk->rewarded.hidden, OnRewardedClosed);
    Relay(sdk->rewarded.displayFailed, OnRewardedFailedToShow);
    RelayNamed(sdk->rewarded.rewardReceived, OnRewardedUserEarnedReward, mediationName);
    // Relayed without the name, which `OnAdPaid` supplies from `mediationName` when it builds the
    // record.
    Relay(sdk->rewarded.revenuePaid, OnRewardedAdPaid);

    Relay(sdk->interstitial.loaded, OnInterstitialLoaded);
    Relay(sdk->interstitial.loadFailed, OnInterstitialFailedToLoad);
    Relay(sdk->interstitial.displayed, OnInterstitialShow);
    Relay(sdk->interstitial.clicked, OnInterstitialClicked);
    Relay(sdk->interstitial.hidden, OnInterstitialClosed);
    Relay(sdk->interstitial.displayFailed, OnInterstitialFailedToShow);
    Relay(sdk->interstitial.revenuePaid, OnInterstitialAdPaid);

    Relay(sdk->banner.loaded, OnBannerLoaded);
    Relay(sdk->banner.loadFailed, OnBannerFailedToLoad);
    Relay(sdk->banner.displayed, OnBannerOpening);
    Relay(sdk->banner.hidden, OnBannerClosed);
    Relay(sdk->banner.clicked, OnBannerClicked);
    Relay(sdk->banner.revenuePaid, OnBannerAdPaid);
}

void MaxMediation::OnSdkInitialized() {
    // The signal only says that an attempt has ended, so the outcome has to be read from the SDK.
    if (sdk->IsInitialized()) {
        Nestrel::Log("Max initialized");
        onInitSuccess();
    } else {
        Nestrel::LogError("Max is not initialized! Try again after 5s...");
        onInitFailed();
    }
    // Runs after success and failure alike, but for one attempt per setup: the delegate is taken
    // out before it is called, while the other two stay for later attempts. Emptying it first also
    // means that a `SetupEvent` made from inside the callback is not overwritten.
    std::exchange(onInitCompleted, {})();
}

void MaxMediation::OnAdPaid(const AdInfo& advert) {
    analyticsAdPaidEvent->Raise(RevenueRecord(mediationName, advert));
}

void MaxMediation::LoadBanner(BannerPosition position) {
    sdk->CreateBanner(BannerUnitKey(), BannerAlignment(position));
}

void MaxMediation::ShowRewarded(const std::string& placementId) {
    sdk->Show(AdKind::Rewarded, RewardedUnitKey(), placementId);
}

} // namespace Velmora::inline Advertising

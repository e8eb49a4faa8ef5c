/*
 * Forwards load, show and readiness calls to the SDK, adding the unit key for the kind of advert.
 * Availability is not stored here but asked of the SDK each time. `SetupEvent` has to come before
 * `InitSdk`, because it hands over the account and subscribes to the answer.
 */
#pragma once

#include "framework/Ads/AdvertSdk.h"
#include "framework/Events/Events.h"

namespace Velmora::inline Advertising {

/// The mediation that drives an advert SDK.
class MaxMediation : public AbstractMediation {
public:
    const std::string& RewardedUnitKey() const { return androidRewardedUnitKey; }
    const std::string& InterstitialUnitKey() const { return androidInterstitialUnitKey; }
    const std::string& BannerUnitKey() const { return androidBannerUnitKey; }

    void SetupEvent(Delegate<> onCompleted, Delegate<> onSuccess, Delegate<> onFailed) override;
    // Returns without a result; the outcome arrives later through `OnSdkInitialized`.
    void InitSdk() override { sdk->InitializeSdk(); }
    void OnAdPaid(const AdInfo& advert) override;

    void LoadBanner(BannerPosition position) override;
    void ShowBanner() override { sdk->SetBannerShown(BannerUnitKey(), true); }
    void HideBanner() override { sdk->SetBannerShown(BannerUnitKey(), false); }

    bool IsInterstitialAvailable() const override { return sdk->IsReady(AdKind::Interstitial, InterstitialUnitKey()); }
    void LoadInterstitial() override { sdk->Load(AdKind::Interstitial, InterstitialUnitKey()); }
    // The placement is empty because this call, unlike `ShowRewarded`, is given none.
    void ShowInterstitial() override { sdk->Show(AdKind::Interstitial, InterstitialUnitKey(), ""); }

    bool IsRewardedAvailable() const override { return sdk->IsReady(AdKind::Rewarded, RewardedUnitKey()); }
    void LoadRewarded() override { sdk->Load(AdKind::Rewarded, RewardedUnitKey()); }
    void ShowRewarded(const std::string& placementId) override;

private:
    DESCRIBED(MaxMediation);

    void RelayReports();
    void OnSdkInitialized();

    Ref<AdvertSdk> sdk;
    std::string mediationName; ///< Names the SDK in analytics.
    std::string sdkKey;
    std::string androidRewardedUnitKey;
    std::string androidInterstitialUnitKey;
    std::string androidBannerUnitKey;
    std::string iOSRewardedUnitKey;
    std::string iOSInterstitialUnitKey;
    std::string iOSBannerUnitKey;
    Ref<DictionaryEvent> analyticsAdPaidEvent;

    // Emptied when the first attempt ends, so a retry does not report completion again.
    Delegate<> onInitCompleted;
    Delegate<> onInitSuccess;
    Delegate<> onInitFailed;
    // Set by the first `SetupEvent` and never cleared, which keeps the subscriptions single.
    bool relaying = false;
};

} // namespace Velmora::inline Advertising

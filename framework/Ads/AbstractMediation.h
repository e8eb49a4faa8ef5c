#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "framework/Ads/CallbackList.h"
#include "framework/Core/BaseSO.h"
#include "framework/DataType/Dictionary.h"

namespace Velmora::inline Advertising {

enum class BannerPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

/// What is known of one advert.
struct AdInfo {
    std::string format;
    std::string unit;
    std::string network;
    std::string mediation;
    std::string placement;
    double revenue = 0; ///< In US dollars.
};

/// All that the advert service asks of an advert SDK. The lists may be raised on any thread; a text is an error
/// message.
class AbstractMediation : public BaseSO {
public:
    /// After each `InitSdk` it calls `onSuccess` or `onFailed`, and after the first also `onCompleted`.
    virtual void SetupEvent(Delegate<> onCompleted, Delegate<> onSuccess, Delegate<> onFailed) = 0;
    virtual void InitSdk() = 0;
    virtual void OnApplicationPaused(bool /*isPaused*/) {}

    /// Reports one paid impression. Main thread only.
    virtual void OnAdPaid(const AdInfo& advert) = 0;

    CallbackList<> OnBannerLoaded;
    CallbackList<std::string> OnBannerFailedToLoad;
    CallbackList<> OnBannerOpening;
    CallbackList<> OnBannerClosed;
    CallbackList<> OnBannerClicked;
    CallbackList<> OnBannerLeavingApplication;
    CallbackList<AdInfo> OnBannerAdPaid;

    virtual void LoadBanner(BannerPosition position) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;

    CallbackList<> OnInterstitialLoaded;
    CallbackList<std::string> OnInterstitialFailedToLoad;
    CallbackList<> OnInterstitialShow;
    CallbackList<std::string> OnInterstitialFailedToShow;
    CallbackList<> OnInterstitialClicked;
    CallbackList<> OnInterstitialClosed;
    CallbackList<> OnInterstitialLeavingApplication;
    CallbackList<AdInfo> OnInterstitialAdPaid;

    virtual bool IsInterstitialAvailable() const = 0;
    virtual void LoadInterstitial() = 0;
    virtual void ShowInterstitial() = 0;

    CallbackList<AdInfo> OnRewardedLoaded;
    CallbackList<std::string, std::string> OnRewardedFailedToLoad; ///< The unit id comes first.
    CallbackList<> OnRewardedShow;
    CallbackList<std::string> OnRewardedFailedToShow;
    CallbackList<> OnRewardedClicked;
    CallbackList<AdInfo> OnRewardedUserEarnedReward;
    CallbackList<> OnRewardedClosed;
    CallbackList<AdInfo> OnRewardedAdPaid;

    virtual bool IsRewardedAvailable() const = 0;
    virtual void LoadRewarded() = 0;
    virtual void ShowRewarded(const std::string& placementId) = 0;

protected:
    /// What the analytics hub is told of a paid impression.
    static Ref<Dictionary> RevenueRecord(const std::string& mediationName, const AdInfo& advert);
};

} // namespace Velmora::inline Advertising

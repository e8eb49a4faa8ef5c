#pragma once

#include <functional>
#include <memory>

#include "framework/Ads/AbstractMediation.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"
#include "framework/Events/RequestEvents.h"
#include "framework/Sequences/LoadPhase.h"
#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline RemoteConfigs {
class Config;
}

namespace Velmora::inline Advertising {

class Ads;

class AdsVariable : public BaseVariable<Ref<Ads>> {};

/// The one route to adverts. It keeps each kind loaded, tries again after every failure with a growing delay, and
/// brings the mediation's reports onto the main thread, one in each tick.
class Ads : public BaseMono, public ILoadPhase {
public:
    Ads();

    AbstractMediation* Mediation() const { return mediation.Get(); }
    void SetMediation(AbstractMediation& value) { mediation = value; }

    /// Completes once the SDK has answered, whether or not it has started.
    void Load() override;
    int Workload() const override { return 1; }

    /// Replaces the last request, whose asker hears no more. Nobody is told of an advert that fails to show.
    void ShowRewarded(AdsShowRewardedData& data);
    bool IsRewardedAvailable() const { return mediation->IsRewardedAvailable(); }

    /// Does nothing unless one is available.
    void ShowInterstitial();
    bool IsInterstitialAvailable() const;
    bool ShouldShowInterstitial() const;
    void ResetInterstitialInterval(bool resetPlayedLevelCount);

    /// Allows interstitials again after a rewarded advert was watched.
    void ResetWatchRewardAds() { isWatchRewardAds = false; }

    /// Nothing counts levels for it.
    int PlayedLevelCount() const { return 0; }

    void ShowBanner();
    void HideBanner();

    /// For any thread.
    void Enqueue(std::function<void()> action);

    void BindVariable() override;
    void UnbindVariable() override;
    void Initialize() override { GetSceneObject().KeepAcrossScenes(); }
    void Tick() override;

private:
    DESCRIBED(Ads);

    class ActionQueue;

    /// Has each raise of `list` call `handler` in a later tick.
    template <class... Args, class Handler>
    void Hear(CallbackList<Args...>& list, Handler handler);
    void HearAndLog(CallbackList<>& list, const char* name);

    void LoadAll();
    void SubscribeBanner();
    void SubscribeInterstitial();
    void SubscribeRewarded();

    /// Lengthens `delay`, and makes the call after it.
    void Retry(const char* name, float& delay, float maxDelay, void (Ads::*call)());
    void InitSdk() { mediation->InitSdk(); }
    void DelayInit() { Retry("DelayInitAds", initDelayTime, maxInitDelayTime, &Ads::InitSdk); }
    void DelayLoadBanner();
    void DelayLoadInterstitial();
    void DelayLoadRewarded();
    void OnAdPaid(const AdInfo& advert) { mediation->OnAdPaid(advert); }

    void LoadBanner();
    void OnBannerLoaded();
    void OnBannerFailedToLoad(const std::string& message);

    void LoadInterstitial();
    void OnInterstitialLoaded();
    void OnInterstitialFailedToLoad(const std::string& message);
    void OnInterstitialFailedToShow(const std::string& message);
    void OnInterstitialClosed();

    void LoadRewarded();
    void OnRewardedLoaded(const AdInfo& advert);
    void OnRewardedFailedToLoad(const std::string& unit, const std::string& message);
    void OnRewardedFailedToShow(const std::string& message);
    void OnRewardedUserEarnedReward(const AdInfo& advert);
    void OnRewardedClosed();
    float RewardedLoadMilliseconds() const;
    void ReportRequest(const AdInfo& advert, const char* outcome, const std::string& error, const Any& loadTime);

    // Delays are real seconds.
    Ref<AdsVariable> adsVariable;
    float maxInitDelayTime = 30;

    bool rewarded = true;
    float maxRewardedDelayTime = 30;
    Ref<Event> rewardedShowedEvent;
    Ref<Event> rewardedClosedEvent;
    Ref<Event> rewardedChangedEvent; ///< One has loaded, or closed.

    bool interstitial = true;
    float maxInterstitialDelayTime = 30;
    Ref<Config> showInterval;      ///< Game seconds from the end of any full-screen advert to an interstitial.
    Ref<Config> showIntervalLevel; ///< Levels played between two interstitials.
    Ref<Config> minLevel;          ///< Levels played before the first.
    Ref<Event> interstitialShowedEvent;
    Ref<Event> interstitialClosedEvent;
    Ref<Config> showInterAds;

    bool banner = true;
    float maxBannerDelayTime = 30;
    BannerPosition bannerPos = BannerPosition::Bottom;
    Ref<Event> bannerShowedEvent;
    Ref<Event> bannerHidEvent;

    Ref<DictionaryEvent> analyticEvent;

    Ref<AbstractMediation> mediation;
    int interstitialPlayedLevelCountReset = 0;
    float initDelayTime = 0;
    float bannerDelayTime = 0;
    float rewardedDelayTime = 0;
    float interstitialDelayTime = 0;
    float interstitialLastTimeShow = 0;
    bool isWatchRewardAds = false;
    float _loadRewardTime = 0;
    Ref<AdsShowRewardedData> adsShowRewardedData;
    std::shared_ptr<ActionQueue> queue;
};

} // namespace Velmora::inline Advertising

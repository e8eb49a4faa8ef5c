#pragma once

#include "framework/Ads/AbstractMediation.h"
#include "framework/Core/BaseMono.h"
#include "framework/Events/Events.h"

namespace Velmora::inline Advertising {

/// A mediation without an SDK. It reports from inside the call that causes the report, and every load succeeds.
class ImmediateMediation : public AbstractMediation {
public:
    void SetupEvent(Delegate<> onCompleted, Delegate<> onSuccess, Delegate<> onFailed) override;
    void InitSdk() override {}

    void LoadBanner(BannerPosition) override { OnBannerLoaded.Raise(); }
    void ShowBanner() override { OnBannerOpening.Raise(); }
    void HideBanner() override {}

    bool IsInterstitialAvailable() const override { return isInterstitialAvailable; }
    void LoadInterstitial() override;
    void ShowInterstitial() override;

    bool IsRewardedAvailable() const override { return isRewardedAvailable; }
    void LoadRewarded() override;
    void ShowRewarded(const std::string& placementId) override;

protected:
    void GrantReward();

    bool isInterstitialAvailable = false;
    bool isRewardedAvailable = false;
};

/// Every advert rewards and closes as soon as it is shown.
class DummyMediation : public ImmediateMediation {
public:
    void OnAdPaid(const AdInfo& advert) override;
    void ShowInterstitial() override;
    void ShowRewarded(const std::string& placementId) override;
};

/// Loads by chance, and leaves an advert open until it is told to end it.
class EditorMediation : public ImmediateMediation {
public:
    void OnAdPaid(const AdInfo& advert) override;
    void LoadInterstitial() override;
    void LoadRewarded() override;

    void CompleteRewarded() { GrantReward(); }
    void CloseRewarded() { OnRewardedClosed.Raise(); }
    void CloseInterstitial();

private:
    DESCRIBED(EditorMediation);

    float interstitialLoadSuccessProbability = 1;
    float rewardedLoadSuccessProbability = 1;
    Ref<DictionaryEvent> analyticsAdPaidEvent;
};

/// The buttons of a mock advert. It has no place in a running game, and removes itself when it is initialised.
class EditorAds : public BaseMono {
public:
    void Initialize() override { GetSceneObject().Destroy(); }

    void OnCompleteReward() { mediation->CompleteRewarded(); }
    void OnCloseReward() { mediation->CloseRewarded(); }
    void OnCloseInterstitial() { mediation->CloseInterstitial(); }

private:
    DESCRIBED(EditorAds);

    Ref<EditorMediation> mediation;
};

} // namespace Velmora::inline Advertising

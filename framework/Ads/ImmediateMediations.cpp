/*
 * Plays the part of an advert network by raising the reports itself, inside the calls that ask for
 * them. Loading sets an availability flag and showing clears it, for interstitial and rewarded
 * adverts separately. One variant runs a shown advert straight through to its close, while the
 * other draws lots on loading and waits for `EditorAds` to finish the advert. Listeners therefore
 * run before the call returns, and state has to be up to date before each report.
 */
#include "framework/Ads/ImmediateMediations.h"

#include "engine/Core/Random.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline Advertising {
namespace {

AdInfo MockRewardedAdvert() {
    return {.format = "rewarded", .unit = "editor", .network = "editor", .mediation = "editor"};
}

// `mediation` is left unset here, so `OnAdPaid` in `EditorMediation` writes a fixed name instead.
AdInfo MockImpression(std::string unit) {
    return {
        .format = "adFormat", .unit = std::move(unit), .network = "editor", .placement = "placement", .revenue = 1234};
}

} // namespace

ENGINE_TYPE(ImmediateMediation, AbstractMediation) {}
ENGINE_TYPE(DummyMediation, ImmediateMediation) {}

ENGINE_TYPE(EditorMediation, ImmediateMediation) {
    FIELD(interstitialLoadSuccessProbability).Within(0, 1);
    FIELD(rewardedLoadSuccessProbability).Within(0, 1);
    FIELD(analyticsAdPaidEvent).Required();
}

ENGINE_TYPE(EditorAds, BaseMono) {
    FIELD(mediation).Required();
    METHOD(OnCompleteReward);
    METHOD(OnCloseReward);
    METHOD(OnCloseInterstitial);
}

// Success is told before completion, the same order as in `MaxMediation`. The failure delegate is
// unnamed because this setup cannot fail.
void ImmediateMediation::SetupEvent(Delegate<> onCompleted, Delegate<> onSuccess, Delegate<>) {
    onSuccess();
    onCompleted();
}

void ImmediateMediation::LoadInterstitial() {
    // Set before the report, so a listener that checks availability or shows the advert at once
    // finds it loaded.
    isInterstitialAvailable = true;
    OnInterstitialLoaded.Raise();
}

void ImmediateMediation::ShowInterstitial() {
    // Cleared before the report, so that a listener which loads the next advert from inside it
    // does not have its new flag wiped.
    isInterstitialAvailable = false;
    OnInterstitialShow.Raise();
}

void ImmediateMediation::LoadRewarded() {
    isRewardedAvailable = true;
    OnRewardedLoaded.Raise(MockRewardedAdvert());
}

void ImmediateMediation::ShowRewarded(const std::string&) {
    isRewardedAvailable = false;
    OnRewardedShow.Raise();
}

void ImmediateMediation::GrantReward() {
    OnRewardedUserEarnedReward.Raise(MockRewardedAdvert());
    OnRewardedAdPaid.Raise(MockImpression("rewarded"));
}

void DummyMediation::OnAdPaid(const AdInfo& advert) {
    Nestrel::Log(advert.unit, advert.revenue, advert.network, advert.placement, advert.format);
}

void DummyMediation::ShowInterstitial() {
    ImmediateMediation::ShowInterstitial();
    OnInterstitialClosed.Raise();
}

void DummyMediation::ShowRewarded(const std::string& placementId) {
    // The base call comes first to keep the reports in order: shown, reward earned, paid, closed.
    ImmediateMediation::ShowRewarded(placementId);
    GrantReward();
    OnRewardedClosed.Raise();
}

void EditorMediation::OnAdPaid(const AdInfo& advert) {
    // Its record lists the figures before the names, unlike a real mediation's.
    analyticsAdPaidEvent->Raise(Dictionary::Of({{"mediation", "editor_mediation"},
                                                {"revenue", advert.revenue},
                                                {"currency", "USD"},
                                                {"network", advert.network},
                                                {"placement", advert.placement},
                                                {"unit", advert.unit},
                                                {"adFormat", advert.format}}));
}

void EditorMediation::LoadInterstitial() {
    // A draw at or below the probability loads: at 0.7, a draw of 0.4 succeeds and one of 0.9
    // fails. A failure also clears the flag, so an advert loaded earlier is no longer available.
    if (EngineRandom().Value() <= interstitialLoadSuccessProbability) return ImmediateMediation::LoadInterstitial();
    isInterstitialAvailable = false;
    OnInterstitialFailedToLoad.Raise("editor interstitial load failed");
}

void EditorMediation::LoadRewarded() {
    if (EngineRandom().Value() <= rewardedLoadSuccessProbability) return ImmediateMediation::LoadRewarded();
    isRewardedAvailable = false;
    OnRewardedFailedToLoad.Raise("editor", "rewarded interstitial load failed");
}

void EditorMediation::CloseInterstitial() {
    OnInterstitialClosed.Raise();
    // An interstitial is paid after it closes, whereas a rewarded advert is paid along with its
    // reward, which may come before the close.
    OnInterstitialAdPaid.Raise(MockImpression("interstitial"));
}

} // namespace Velmora::inline Advertising

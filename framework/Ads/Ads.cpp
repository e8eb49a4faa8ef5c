/*
 * Loads and shows banners, interstitials and rewarded adverts through one mediation, which must be
 * set before `Load`. Once the SDK has started, `LoadAll` subscribes to the mediation's lists and
 * requests each kind that is turned on. A raised list only puts an action in a locked queue;
 * `Tick` takes it out and runs the handler, so the handlers share the service's fields without
 * locks. A failed load goes to `Retry`, which calls the same loader again later, and a successful
 * one sets that kind's wait back to zero.
 */
#include "framework/Ads/Ads.h"

#include <deque>
#include <mutex>

#include "engine/Core/Time.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/RemoteConfig/RemoteConfig.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"

namespace Velmora::inline Advertising {
namespace {

constexpr float RetryStepSeconds = 5;

} // namespace

VELMORA_CLOSING(AdsVariable);

// Leaves out the state kept while running, such as the waits and the last request, and also
// `mediation`, which comes through `SetMediation`.
ENGINE_TYPE(Ads, BaseMono) {
    FIELD(adsVariable).Required();
    FIELD(maxInitDelayTime).AtLeast(0);
    FIELD(rewarded);
    FIELD(maxRewardedDelayTime).AtLeast(0);
    FIELD(rewardedShowedEvent).Required();
    FIELD(rewardedClosedEvent).Required();
    FIELD(rewardedChangedEvent).Required();
    FIELD(interstitial);
    FIELD(maxInterstitialDelayTime).AtLeast(0);
    FIELD(showInterval).Required();
    FIELD(showIntervalLevel).Required();
    FIELD(minLevel).Required();
    FIELD(interstitialShowedEvent).Required();
    FIELD(interstitialClosedEvent).Required();
    FIELD(showInterAds).Required();
    FIELD(banner);
    FIELD(maxBannerDelayTime).AtLeast(0);
    FIELD(bannerPos);
    FIELD(bannerShowedEvent).Required();
    FIELD(bannerHidEvent).Required();
    FIELD(analyticEvent).Required();
    METHOD(ShowRewarded);
    METHOD(ShowInterstitial);
    METHOD(ResetInterstitialInterval);
    METHOD(ResetWatchRewardAds);
    METHOD(ShowBanner);
    METHOD(HideBanner);
}

/// Shared with the mediation's callbacks, which may outlive the service.
class Ads::ActionQueue {
public:
    void Push(std::function<void()> action) {
        const std::lock_guard lock(mutex);
        actions.push_back(std::move(action));
    }

    /// Empty when there is none.
    std::function<void()> Pop() {
        // The lock covers only the removal. The caller runs the action after it is released, so an
        // action may call `Enqueue` without deadlocking on this mutex.
        const std::lock_guard lock(mutex);
        if (actions.empty()) return {};
        std::function<void()> oldest = std::move(actions.front());
        actions.pop_front();
        return oldest;
    }

private:
    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

Ads::Ads() : queue(std::make_shared<ActionQueue>()) {
    tick = true;
}

// Other code can reach the service through this variable until `UnbindVariable` sets it to null.
void Ads::BindVariable() {
    BaseMono::BindVariable();
    adsVariable->SetValue(this);
}

void Ads::UnbindVariable() {
    BaseMono::UnbindVariable();
    adsVariable->SetValue(nullptr);
}

void Ads::Enqueue(std::function<void()> action) {
    queue->Push(std::move(action));
}

// Five waiting actions take five ticks, and whatever an action enqueues goes behind those already
// waiting.
void Ads::Tick() {
    if (const std::function<void()> action = queue->Pop()) action();
}

// `handler` may be a member function or a callable that takes the service first, as `std::invoke`
// accepts both. The subscription holds its own share of the queue, so a raise after the service
// has gone still has somewhere to push.
template <class... Args, class Handler>
void Ads::Hear(CallbackList<Args...>& list, Handler handler) {
    // Only this service's own tick runs the action, so `this` is never used once it has gone.
    list.Subscribe([this, handler, queue = queue](const Args&... args) {
        // The arguments are copied into the action, because the references end with the raise,
        // before the tick that uses them.
        queue->Push([this, handler, args...] { std::invoke(handler, this, args...); });
    });
}

// Only the pointer `name` is kept, so it must outlive the subscription, as a string literal does.
void Ads::HearAndLog(CallbackList<>& list, const char* name) {
    Hear(list, [name](Ads*) { Nestrel::Log(name); });
}

void Ads::Load() {
    interstitialPlayedLevelCountReset = 0;
    isWatchRewardAds = false;
    // Set up before `InitSdk`, so that an answer given inside that call is not missed. A failure
    // leads to `DelayInit`, which repeats only `InitSdk`, while the load phase is already
    // completed by the first answer.
    mediation->SetupEvent({this, [this] { CompleteWorkload(); }}, {this, &Ads::LoadAll}, {this, &Ads::DelayInit});
    InitSdk();
}

// Subscribes to each kind before loading it, so that an immediate answer is heard. Each run
// subscribes anew, so a second one would have reports handled twice. `showInterAds` is read at
// this moment: if it is false, turning it on later does not start interstitials.
void Ads::LoadAll() {
    if (banner) {
        SubscribeBanner();
        LoadBanner();
    }
    if (ShouldShowInterstitial()) {
        SubscribeInterstitial();
        LoadInterstitial();
    }
    if (rewarded) {
        SubscribeRewarded();
        LoadRewarded();
    }
}

// `delay` is the caller's own field, so each kind has its own wait. It grows before it is used:
// with a maximum of 30 the waits are 5, 10, 15 and so on up to 30, where they stay.
void Ads::Retry(const char* name, float& delay, float maxDelay, void (Ads::*call)()) {
    delay = std::min(delay + RetryStepSeconds, maxDelay);
    Nestrel::Log(name, delay);
    BehaviourExtension::Delay(*this, delay, true, [this, call] { (this->*call)(); });
}

// The banner

void Ads::SubscribeBanner() {
    Hear(mediation->OnBannerLoaded, &Ads::OnBannerLoaded);
    Hear(mediation->OnBannerFailedToLoad, &Ads::OnBannerFailedToLoad);
    HearAndLog(mediation->OnBannerOpening, "OnBannerOpening");
    HearAndLog(mediation->OnBannerClosed, "OnBannerClosed");
    HearAndLog(mediation->OnBannerLeavingApplication, "OnBannerLeavingApplication");
    // Hands the report back to the mediation's own `OnAdPaid`, by way of the queue because that
    // call belongs on the main thread.
    Hear(mediation->OnBannerAdPaid, &Ads::OnAdPaid);
}

void Ads::LoadBanner() {
    Nestrel::Log("LoadBanner");
    mediation->LoadBanner(bannerPos);
}

void Ads::DelayLoadBanner() {
    Retry("DelayLoadBanner", bannerDelayTime, maxBannerDelayTime, &Ads::LoadBanner);
}

// The event follows the request to show, not the SDK's report that the banner has opened.
void Ads::ShowBanner() {
    Nestrel::Log("ShowBanner");
    mediation->ShowBanner();
    bannerShowedEvent->Raise();
}

void Ads::HideBanner() {
    Nestrel::Log("HideBanner");
    mediation->HideBanner();
    bannerHidEvent->Raise();
}

// A banner is shown as soon as it loads, whereas the other kinds wait until they are asked for.
void Ads::OnBannerLoaded() {
    Nestrel::Log("OnBannerLoaded");
    bannerDelayTime = 0;
    ShowBanner();
}

void Ads::OnBannerFailedToLoad(const std::string& message) {
    Nestrel::Log("OnBannerFailedToLoad", message);
    DelayLoadBanner();
}

// Interstitials

void Ads::SubscribeInterstitial() {
    Hear(mediation->OnInterstitialLoaded, &Ads::OnInterstitialLoaded);
    Hear(mediation->OnInterstitialFailedToLoad, &Ads::OnInterstitialFailedToLoad);
    Hear(mediation->OnInterstitialFailedToShow, &Ads::OnInterstitialFailedToShow);
    HearAndLog(mediation->OnInterstitialShow, "OnInterstitialShow");
    HearAndLog(mediation->OnInterstitialClicked, "OnInterstitialClicked");
    HearAndLog(mediation->OnInterstitialLeavingApplication, "OnInterstitialLeavingApplication");
    Hear(mediation->OnInterstitialClosed, &Ads::OnInterstitialClosed);
    Hear(mediation->OnInterstitialAdPaid, &Ads::OnAdPaid);
}

bool Ads::ShouldShowInterstitial() const {
    return interstitial && showInterAds->Value().booleanValue;
}

// The mediation is asked last, only when the game's own rules allow an advert. With an interval of
// 30 and a last close at 100, the time rule passes from 130 on. The last time starts at 0, so the
// first interstitial waits out the interval too.
bool Ads::IsInterstitialAvailable() const {
    return ShouldShowInterstitial() && !isWatchRewardAds && PlayedLevelCount() >= minLevel->Value().longValue &&
           Time::Now() - interstitialLastTimeShow >= showInterval->Value().doubleValue &&
           interstitialPlayedLevelCountReset >= showIntervalLevel->Value().longValue &&
           mediation->IsInterstitialAvailable();
}

// A closed interstitial restarts both the clock and the level count; a closed rewarded advert
// restarts only the clock.
void Ads::ResetInterstitialInterval(bool resetPlayedLevelCount) {
    interstitialLastTimeShow = Time::Now();
    if (resetPlayedLevelCount) interstitialPlayedLevelCountReset = 0;
}

void Ads::LoadInterstitial() {
    Nestrel::Log("LoadInterstitial");
    mediation->LoadInterstitial();
}

void Ads::DelayLoadInterstitial() {
    Retry("DelayLoadInterstitial", interstitialDelayTime, maxInterstitialDelayTime, &Ads::LoadInterstitial);
}

void Ads::ShowInterstitial() {
    if (!IsInterstitialAvailable()) return;
    Nestrel::Log("ShowInterstitial");
    interstitialShowedEvent->Raise();
    mediation->ShowInterstitial();
}

void Ads::OnInterstitialLoaded() {
    Nestrel::Log("OnInterstitialLoaded");
    interstitialDelayTime = 0;
}

void Ads::OnInterstitialFailedToLoad(const std::string& message) {
    Nestrel::Log("OnInterstitialFailedToLoad", message);
    DelayLoadInterstitial();
}

// Treated like a failed load: another advert is requested after the same growing wait.
void Ads::OnInterstitialFailedToShow(const std::string& message) {
    Nestrel::Log("OnInterstitialFailedToShow", message);
    DelayLoadInterstitial();
}

// The interval runs from the close, not from the showing, and the next advert is requested
// straight away.
void Ads::OnInterstitialClosed() {
    Nestrel::Log("OnInterstitialClosed");
    interstitialClosedEvent->Raise();
    ResetInterstitialInterval(true);
    LoadInterstitial();
}

// Rewarded adverts

void Ads::SubscribeRewarded() {
    Hear(mediation->OnRewardedLoaded, &Ads::OnRewardedLoaded);
    Hear(mediation->OnRewardedFailedToLoad, &Ads::OnRewardedFailedToLoad);
    HearAndLog(mediation->OnRewardedShow, "OnRewardedShow");
    HearAndLog(mediation->OnRewardedClicked, "OnRewardedClicked");
    Hear(mediation->OnRewardedFailedToShow, &Ads::OnRewardedFailedToShow);
    Hear(mediation->OnRewardedUserEarnedReward, &Ads::OnRewardedUserEarnedReward);
    Hear(mediation->OnRewardedClosed, &Ads::OnRewardedClosed);
    Hear(mediation->OnRewardedAdPaid, &Ads::OnAdPaid);
}

void Ads::LoadRewarded() {
    Nestrel::Log("LoadRewarded");
    // Noted at each request, so a retry is timed by itself, without the earlier attempts or the
    // wait between them.
    _loadRewardTime = static_cast<float>(Time::RealNow());
    mediation->LoadRewarded();
}

void Ads::DelayLoadRewarded() {
    Retry("DelayLoadRewarded", rewardedDelayTime, maxRewardedDelayTime, &Ads::LoadRewarded);
}

void Ads::ShowRewarded(AdsShowRewardedData& data) {
    // Stored before the check, so the earlier request is replaced even when no advert is
    // available. The reports that use its callbacks arrive in later ticks.
    adsShowRewardedData = data;
    if (!IsRewardedAvailable()) return data.onNotAvailable();
    data.onAvailable();
    Nestrel::Log("ShowRewarded");
    rewardedShowedEvent->Raise();
    mediation->ShowRewarded(data.adsId);
}

void Ads::OnRewardedLoaded(const AdInfo& advert) {
    Nestrel::Log("OnRewardedLoaded");
    // The text "null" stands for no error. The time is sent as a whole number here, and as a float
    // after a failure.
    ReportRequest(advert, "success", "null", RoundToInt(RewardedLoadMilliseconds()));
    rewardedDelayTime = 0;
    rewardedChangedEvent->Raise();
}

void Ads::OnRewardedFailedToLoad(const std::string& unit, const std::string& message) {
    Nestrel::Log("OnRewardedFailedToLoad", message);
    // A failure brings only the unit and a message; the text "null" fills the other entries, so
    // the analytics record has the same keys either way.
    const AdInfo unknown{.format = "null", .unit = unit, .network = "null", .mediation = "null"};
    ReportRequest(unknown, "fail", message, RewardedLoadMilliseconds());
    DelayLoadRewarded();
}

void Ads::OnRewardedFailedToShow(const std::string& message) {
    Nestrel::Log("OnRewardedFailedToShow", message);
    DelayLoadRewarded();
}

void Ads::OnRewardedUserEarnedReward(const AdInfo& advert) {
    Nestrel::Log("OnRewardedUserEarnedReward");
    // Holds back interstitials until `ResetWatchRewardAds` or another `Load`.
    isWatchRewardAds = true;
    if (adsShowRewardedData) adsShowRewardedData->onCompleted(advert.format, advert.network, advert.mediation);
}

// Closing says nothing of a reward, which is reported by `OnRewardedUserEarnedReward` alone.
// Restarting the clock keeps an interstitial from following at once, unless the interval is zero.
void Ads::OnRewardedClosed() {
    Nestrel::Log("OnRewardedClosed");
    if (adsShowRewardedData) adsShowRewardedData->onClosed();
    rewardedClosedEvent->Raise();
    rewardedChangedEvent->Raise();
    ResetInterstitialInterval(false);
    LoadRewarded();
}

// A request at 12 s handled at 14.5 s gives 2500. The clock is read when the queued handler runs,
// so time spent in the queue counts.
float Ads::RewardedLoadMilliseconds() const {
    return (static_cast<float>(Time::RealNow()) - _loadRewardTime) * 1000;
}

// `loadTime` is an `Any` because the callers pass different number types.
void Ads::ReportRequest(const AdInfo& advert, const char* outcome, const std::string& error, const Any& loadTime) {
    analyticEvent->Raise(Dictionary::Of({{"event_name", "ads_request"},
                                         {"ad_format", advert.format},
                                         {"ad_unit_id", advert.unit},
                                         {"revenue_ad_network", advert.network},
                                         {"mediation_platform", advert.mediation},
                                         {"is_load", outcome},
                                         {"load_error_reason", error},
                                         {"load_time", loadTime}}));
}

} // namespace Velmora::inline Advertising

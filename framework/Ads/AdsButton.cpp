/*
 * Turns a press into a request for a rewarded advert and routes the answer back to the callbacks
 * given to `Set`. A press is announced first, then checked against the use limit and the caller's
 * own condition, and only then sent out as a request event. On completion the limit is charged,
 * the label redrawn and an analytics record raised before the caller is told.
 */
#include "framework/Ads/AdsButton.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/Ads/Ads.h"
#include "framework/Core/LimitedUseConfig.h"

namespace Velmora::inline Advertising {

ENGINE_TYPE(AdsButton, BaseMono) {
    FIELD(ads);
    FIELD(showRewardedEvent).Required();
    FIELD(clickAdsEvent).Required();
    FIELD(analyticEvent).Required();
    FIELD(limitTxt);
    FIELD(limitTxtFormat);
    FIELD(limitedUseConfig);
    METHOD(OnClicked);
}

ENGINE_TYPE(ConsentButton, BaseMono) {
    FIELD(muteBgMusicEvent).Required();
    METHOD(ConsentsButtonPressed);
    METHOD(PauseMusic);
}

void AdsButton::Set(std::string adsId, Delegate<> completed, Delegate<> available, Delegate<> closed,
                    std::function<bool()> validate) {
    _adsId = std::move(adsId);
    onCompleted = std::move(completed);
    onAvailable = std::move(available);
    onClosed = std::move(closed);
    validation = std::move(validate);
}

bool AdsButton::Usable() const {
    // The limit is asked first, so `validation` does not run once it is spent. With neither set,
    // the button is usable.
    if (limitedUseConfig && !limitedUseConfig->Usable()) return false;
    return !validation || validation();
}

void AdsButton::DoEnable() {
    if (!limitedUseConfig) return;
    // Must come before the label is written, or it would show the count from before the refresh.
    limitedUseConfig->RefreshDay();
    UpdateLimitTxt();
}

void AdsButton::UpdateLimitTxt() {
    if (limitTxt && limitedUseConfig) {
        // With 3 uses left of 5 this passes "3/5", which a format of "Free {0}" turns into "Free
        // 3/5".
        SetupTitle(Format("{0}/{1}", limitedUseConfig->UseRemain(), limitedUseConfig->MaxUse()));
    }
}

void AdsButton::SetupTitle(const Any& param) {
    if (!limitTxt) return;
    const std::string format = Localization::TryTranslate(limitTxtFormat).value_or(limitTxtFormat);
    limitTxt->SetText(format.empty() ? param.ToString() : Format(format, param));
}

void AdsButton::OnClicked() {
    clickAdsEvent->Raise();
    if (Usable()) Use();
}

void AdsButton::Use() {
    const Ref<AdsShowRewardedData> request = New<AdsShowRewardedData>();
    request->adsId = _adsId;
    // Bound to this button's methods, not to the stored delegates, so a `Set` made while the
    // request is open decides which callbacks run.
    request->onAvailable = {this, &AdsButton::OnAvailable};
    request->onCompleted = {this, &AdsButton::OnAdsCompleted};
    request->onClosed = {this, &AdsButton::OnAdsClosed};
    showRewardedEvent->Raise(request);
}

// Each callback is copied first, since it may replace itself.

void AdsButton::OnAvailable() {
    Delegate<>{onAvailable}();
}

void AdsButton::OnAdsClosed() {
    Delegate<>{onClosed}();
}

void AdsButton::OnAdsCompleted(const std::string& adFormat, const std::string& adNetwork,
                               const std::string& mediation) {
    // A use is spent here and not on the press, so an advert that is closed without completing
    // costs nothing.
    if (limitedUseConfig) {
        limitedUseConfig->TryUse();
        UpdateLimitTxt();
    }
    analyticEvent->Raise(Dictionary::Of({{"event_name", "ads_complete"},
                                         {"ad_format", adFormat},
                                         {"placement_name", _adsId},
                                         {"revenue_ad_network", adNetwork},
                                         {"mediation_platform", mediation},
                                         {"end_type", "done"},
                                         {"number_ads_complete", 1}}));
    // Runs last because it may call `Set`, which would change the `_adsId` that the record above
    // has to carry.
    Delegate<>{onCompleted}();
}

void ConsentButton::OnEnable() {
    BaseMono::OnEnable();
    GetSceneObject().SetActive(false);
}

} // namespace Velmora::inline Advertising

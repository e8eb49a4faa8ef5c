/*
 * Offers the ways on from a defeat according to the run's remaining lives and advert watches, and
 * announces the choice with reviveDecisionEvent. BeforeShow works out the buttons once per show;
 * Revive and BackHome each raise the event, then close.
 */
#include "game/UI/Results/LosePopup.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "framework/Ads/AdsButton.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(LosePopup, BasePopup) {
    FIELD(textLives).Required();
    FIELD(textAdWatches).Required();
    FIELD(playerVariable);
    FIELD(runData).Required();
    FIELD(reviveDecisionEvent).Required();
    FIELD(reviveAdsBtn).Required();
    FIELD(reviveNormalBtn).Required();
    FIELD(infinity).Required();
    FIELD(homeBtn).Required();
    METHOD(Revive);
    METHOD(OnAdWatched);
    METHOD(BackHome);
}

void LosePopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);

    const bool endless = runData->infiniteLives;
    textLives->GetSceneObject().SetActive(!endless);
    homeBtn->SetActive(!endless);
    infinity->SetActive(endless);
    textLives->SetText(Format("x{0}", runData->remainingLives));

    // With no lives and 2 watches left, the advert and home buttons show; with no watches either,
    // only home. Endless lives leave only the normal revive.
    const bool outOfLives = runData->remainingLives <= 0 && !endless;
    reviveNormalBtn->SetActive(!outOfLives);
    reviveAdsBtn->GetSceneObject().SetActive(outOfLives && runData->remainingAdWatches > 0);
    textAdWatches->SetText(Format("({0}/{1})", runData->remainingAdWatches, runData->maxAdWatches));
    reviveAdsBtn->Set("revive_character", {this, &LosePopup::OnAdWatched});
}

void LosePopup::Revive() {
    reviveDecisionEvent->Raise(true);
    // An advert leads here with no lives left, so the check keeps the count from falling below
    // zero.
    if (runData->remainingLives > 0) --runData->remainingLives;
    Close();
}

void LosePopup::OnAdWatched() {
    --runData->remainingAdWatches;
    Revive();
    // Runs last, after both counts have their new values.
    runData->Save(true);
}

void LosePopup::BackHome() {
    reviveDecisionEvent->Raise(false);
    Close();
}

} // namespace Quorvane2::inline UI

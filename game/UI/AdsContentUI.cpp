/*
 * Hands the button a callback that takes the reward under the same `adsId` as the advert, and at
 * each tick matches the group's alpha and interactivity to whether the button is usable.
 */
#include "game/UI/AdsContentUI.h"

#include "engine/Canvas/Canvas.h"
#include "framework/Ads/AdsButton.h"
#include "game/GamePlay/Rewards/RewardData.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(AdsContentUI, BaseMono) {
    FIELD(adsButton).Required();
    FIELD(canvasGroup).Required();
    FIELD(rewardData).Required();
    FIELD(adsId);
}

void AdsContentUI::DoEnable() {
    adsButton->Set(adsId, {this, [this] { rewardData->Take(adsId); }});
}

void AdsContentUI::Tick() {
    const bool usable = adsButton->Usable();
    canvasGroup->SetAlpha(usable ? 1 : 0.5f);
    canvasGroup->SetInteractable(usable);
}

} // namespace Quorvane2::inline UI

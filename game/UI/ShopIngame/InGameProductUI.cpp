/*
 * Offers a fixed reward for a currency. Each time it is enabled it hands price and callback to the
 * spend button and fills in the optional icon and amount; the callback then grants the reward and
 * raises a notification.
 */
#include "game/UI/ShopIngame/InGameProductUI.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/UI/Widgets/SpendButton.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(InGameProductUI, BaseMono) {
    FIELD(rewardData).Required();
    FIELD(currencyType);
    FIELD(cost);
    FIELD(spendButton).Required();
    FIELD(icon);
    FIELD(sourceId);
    FIELD(valueTxt);
    FIELD(ev).Default("events/notification");
}

namespace {

constexpr std::string_view PurchaseSuccess = "PURCHASE SUCCESS!";

} // namespace

void InGameProductUI::DoEnable() {
    BaseMono::DoEnable();
    spendButton->Set(sourceId, currencyType, cost, {}, {}, {this, &InGameProductUI::OnPurchased});
    if (icon) icon->SetSprite(rewardData->Icon().Get());
    // The label has room for one number, so a bundle shows just its first reward's value, rounded:
    // 19.7 reads 20. An empty bundle leaves the label as it was.
    if (valueTxt && !rewardData->Rewards().empty()) {
        valueTxt->SetText(std::to_string(RoundToInt(rewardData->Rewards().front().Value())));
    }
}

void InGameProductUI::OnPurchased() {
    rewardData->Take(sourceId);
    ev->Raise(New<NotificationData>(Localization::Translate(PurchaseSuccess), "", nullptr, rewardData->Icon()));
}

} // namespace Quorvane2::inline UI

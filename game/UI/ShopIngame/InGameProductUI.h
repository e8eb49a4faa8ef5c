#pragma once

#include <string>

#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"
#include "game/Data/CurrencyDataSO.h"

namespace Engine {
class Image;
class Label;
} // namespace Engine

namespace Quorvane2::inline GamePlay {
class RewardData;
}

namespace Quorvane2::inline UI {

class SpendButton;

/// One offer of a shop: a bundle of rewards sold for an amount of a currency. A purchase grants it and says so.
class InGameProductUI : public BaseMono {
public:
    void DoEnable() override;

private:
    DESCRIBED(InGameProductUI);

    void OnPurchased();

    Ref<RewardData> rewardData;
    CurrencyType currencyType = CurrencyType::SoulFragment;
    int cost = 0;
    Ref<SpendButton> spendButton;
    Ref<Image> icon;
    std::string sourceId; ///< Reported with the spend and the grant.
    Ref<Label> valueTxt;
    Ref<NotificationEvent> ev;
};

} // namespace Quorvane2::inline UI

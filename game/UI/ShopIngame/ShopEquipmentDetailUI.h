#pragma once

#include "framework/Ads/AdsButton.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "game/Data/InGameShopDataVariable.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/UI/Inventory/EquipmentDetailPanel.h"
#include "game/UI/Widgets/SpendButton.h"
#include "game/Variables/ItemVariables.h"

namespace Quorvane2::inline UI {

/// All about the chosen item of the shop, which sells for souls or, if it is the special one, for an advert.
class ShopEquipmentDetailUI : public EquipmentDetailPanel {
public:
    void Setup(InGameShopDataVariable& stock);
    void SetupUI() override;

    /// Shows the buy button that suits the item.
    void OnChange() override;

    /// Whether the inventory has room. A refusal tells the player why.
    bool ValidateBuy();

    /// Once the souls have been spent, and once the advert has been watched.
    void OnClickBuy();
    void OnClickSpecialBuy();

    void DoDisable() override;

private:
    DESCRIBED(ShopEquipmentDetailUI);

    void ReportPurchase(const EquipmentData& item, int price, bool byAds);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<AdsButton> buySpecial;
    Ref<SpendButton> spendButton;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<DictionaryEvent> analyticEvent;

    int cost = 0; ///< In soul fragments.
    Ref<InGameShopDataVariable> shop;
};

} // namespace Quorvane2::inline UI

/*
 * Fills the detail panel for the chosen item and sells it in one of two ways. Setup must come
 * first, as it supplies the stock that OnChange and both purchases read. OnChange compares the
 * item with the stock's special one and shows either the advert button or the spend button. Both
 * check the inventory through ValidateBuy, and both purchases end by clearing the shared choice.
 */
#include "game/UI/ShopIngame/ShopEquipmentDetailUI.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Localization.h"
#include "framework/Utils/Extensions/BehaviourExtension.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/UI/Messages/NotificationPopup.h"
#include "game/UI/NotificationPopupData.h"
#include "game/Utils/EquipmentUtils.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(ShopEquipmentDetailUI, EquipmentDetailPanel) {
    FIELD(playPersistentData).Required();
    FIELD(chosenEquipmentData).Required();
    FIELD(buySpecial).Required();
    FIELD(spendButton).Required();
    FIELD(showPopupEvent).Required();
    FIELD(analyticEvent).Required();
}

void ShopEquipmentDetailUI::Setup(InGameShopDataVariable& stock) {
    // OnChange dereferences the stock, so it is stored before an item is passed on for display.
    shop = &stock;
    buySpecial->Set(AdsPlacementName::BuySpecialItem, {this, [this] { OnClickSpecialBuy(); }}, {}, {},
                    [this] { return ValidateBuy(); });
    OnChangeEquipmentData(chosenEquipmentData->Value());
}

void ShopEquipmentDetailUI::DoDisable() {
    EquipmentPanel::DoDisable();
    equipmentData = nullptr;
}

void ShopEquipmentDetailUI::SetupUI() {
    SetupDetails();
    // An artifact skips the loop altogether. For other items, with four socket widgets and a
    // GemSlot of 2, widgets 0 and 1 show and 2 and 3 are hidden. Each is set up without a gem.
    for (int socket = 0; socket < std::ssize(gemSlotUIs) && !IsArtifact(); ++socket) {
        gemSlotUIs[socket]->GetSceneObject().SetActive(socket < equipmentData->GemSlot());
        gemSlotUIs[socket]->SetupUI(nullptr);
    }
    // Only then has the panel its width. One that is switched off is laid out when it returns.
    if (GetSceneObject().ActiveInHierarchy())
        BehaviourExtension::Delay(*this, 1, [this] { Layout::RebuildNow(*statContent); });
    OnChange();
}

void ShopEquipmentDetailUI::OnChange() {
    // This compares identity, not contents: an ordinary item with the same values as the special
    // one still sells for souls.
    const bool special = equipmentData.Get() == shop->SpecialItem();
    buySpecial->GetSceneObject().SetActive(special);
    spendButton->GetSceneObject().SetActive(!special);
    if (special) return;
    // The price is kept in the member because OnClickBuy reports it later, after the spend.
    cost = EquipmentUtils::GetEquipmentShopPriceValue(*equipmentData);
    spendButton->Set(ResourceEvent::TradingShop, CurrencyType::SoulFragment, cost, [this] { return ValidateBuy(); }, {},
                     {this, [this] { OnClickBuy(); }});
}

bool ShopEquipmentDetailUI::ValidateBuy() {
    // Asks about room for one more item, since either purchase adds a single one.
    if (!playPersistentData->CheckInventoryFull(1)) return true;
    OpenPopup<NotificationPopup>(*showPopupEvent,
                                 NotificationPopupData{.title = Localization::Translate("FullInventoryTitle"),
                                                       .description = Localization::Translate("FullInventoryDesc")});
    return false;
}

void ShopEquipmentDetailUI::ReportPurchase(const EquipmentData& item, int price, bool byAds) {
    analyticEvent->Raise(Dictionary::Of({
        {"event_name", std::string(EventName::TradingShopBuy)},
        {"equipment_id", item.Id()},
        {"equipment_rank", std::string(EnumName(item.Rank()))},
        {"equipment_level", item.Level()},
        {"equipment_cost", price},
        {"by_ads", byAds},
    }));
}

void ShopEquipmentDetailUI::OnClickBuy() {
    const Ref<EquipmentData> item = equipmentData; // The purchase clears the selection as it goes.
    // Reported with the price given to the spend button, and before the stock is changed by the
    // sale.
    ReportPurchase(*item, cost, false);
    shop->BuyItem(item.Get());
    chosenEquipmentData->SetValue(nullptr);
}

void ShopEquipmentDetailUI::OnClickSpecialBuy() {
    // This runs when the advert has ended, not at the tap. Without a special item there is nothing
    // to report or to sell.
    if (!shop->SpecialItem()) return;
    // The report reads the special item from the stock, so it precedes the call that sells it. Its
    // price is 0 because the advert paid.
    ReportPurchase(*shop->SpecialItem(), 0, true);
    shop->BuySpecial();
    chosenEquipmentData->SetValue(nullptr);
}

} // namespace Quorvane2::inline UI

/*
 * Shows the current class's stock and keeps it up to date. Show picks the stock, lets it do its
 * daily reset, subscribes to its changes and draws it. From then on the change signal calls
 * SetupUI for a full redraw, while Tick only moves the two countdowns and hides a special offer
 * that has run out.
 */
#include "game/UI/ShopIngame/TradingIapTab.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/InterfaceParticles.h"
#include "engine/Reflection/Describe.h"
#include "framework/Times/TimeUtils.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/UI/Inventory/ScreenHelpers.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(TradingIapTab, BaseIapTab) {
    FIELD(playPersistentData).Required();
    FIELD(inventoryScroll).Required();
    FIELD(chosenEquipmentData).Required();
    FIELD(equipmentSpecialShopUI).Required();
    FIELD(specialShop).Required();
    FIELD(specialShopTimeText).Required();
    FIELD(remainTimeTxt).Required();
    FIELD(itemPerRow);
    FIELD(rerollButton).Required();
    FIELD(rerollCanvas).Required();
    FIELD(shopEquipmentDetailUI).Required();
    FIELD(specialParticle).Required();
}

void TradingIapTab::Show(IapShopTab shopTab) {
    BaseIapTab::Show(shopTab);
    if (shopTab != iapShopTab) return;
    // Show can run again, and for another class by then. The handler is removed while the pointer
    // still names the old stock, so it is neither left there nor added twice.
    StopListenEvents();
    inGameShopDataVariable = &playPersistentData->CurrentCharacterClass()->GetInGameShopDataVariable();
    specialParticle->Play();

    // Checked before subscribing, so that a reset made here does not draw the page through the
    // signal as well as by the call below.
    inGameShopDataVariable->CheckDailyReset();
    inGameShopDataVariable->OnShopChangeEvent.Add(this, &TradingIapTab::SetupUI);
    SetupUI();
    rerollButton->Set(AdsPlacementName::ReRollShop, {this, [this] { ReRollItems(); }}, {}, {},
                      [this] { return inGameShopDataVariable->RestockAvailable(); });
}

void TradingIapTab::StopListenEvents() {
    if (inGameShopDataVariable) inGameShopDataVariable->OnShopChangeEvent.Remove(this, &TradingIapTab::SetupUI);
}

void TradingIapTab::SetupUI() {
    constexpr int MinRows = 4;
    InGameShopDataVariable& shop = *inGameShopDataVariable;
    // The earlier choice may no longer be in stock. Clearing it first also means that the cells,
    // and the detail panel's Setup further down, start with nothing chosen.
    chosenEquipmentData->SetValue(nullptr);
    inventoryScroll->UpdateData(MakeRows<InventoryRowData>(shop.Items(), itemPerRow, MinRows));
    specialShop->SetActive(shop.SpecialItem() != nullptr);
    if (shop.SpecialItem()) equipmentSpecialShopUI->SetupUI(shop.SpecialItem());
    shopEquipmentDetailUI->Setup(shop);
    rerollButton->SetupTitle(shop.RemainRestock());
    // At half opacity the button stays visible, and the check given to it in Show is what refuses
    // a restock.
    rerollCanvas->SetAlpha(shop.RestockAvailable() ? 1 : 0.5f);
}

void TradingIapTab::Tick() {
    const double now = TimeUtils::CurrentSeconds();
    const bool hasSpecial = inGameShopDataVariable && inGameShopDataVariable->SpecialItem();
    // Without a stock or a special item this is 0, which hides the offer. With an end at 1000 and
    // the time at 940, 60 seconds are left; from 1000 on the offer is hidden, even if the stock
    // still holds the item.
    const double secondsLeft = hasSpecial ? inGameShopDataVariable->Value()->specialOfferEnd - now : 0;
    specialShop->SetActive(secondsLeft > 0);
    if (secondsLeft > 0) specialShopTimeText->SetText(TimeUtils::FormatTimeSpan(secondsLeft));
    remainTimeTxt->SetText(TimeUtils::FormatTimeSpan(static_cast<double>(TimeUtils::NextDayInSeconds()) - now));
}

} // namespace Quorvane2::inline UI

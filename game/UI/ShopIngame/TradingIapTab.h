/*
 * Declares a shop page that works on the stock of whichever class was current at the last Show;
 * the countdowns need a tick, and the rest happens on demand.
 */
#pragma once

#include "game/UI/ShopIngame/EquipmentShopUI.h"
#include "game/UI/ShopIngame/IapShopPopup.h"
#include "game/UI/ShopIngame/ShopEquipmentDetailUI.h"

namespace Engine {
class CanvasGroup;
class InterfaceParticles;
class Label;
} // namespace Engine

namespace Quorvane2::inline UI {

/// The current class's stock of the day, its special offer, and the restocks that adverts pay for.
class TradingIapTab : public BaseIapTab {
public:
    TradingIapTab() { tick = true; }

    void Show(IapShopTab shopTab) override;
    void SetupUI();
    // Needs a stock, so Show must have run for this tab first.
    void ReRollItems() { inGameShopDataVariable->ReRollItems(); }

    void Tick() override;
    void StopListenEvents() override;
    // The choice is shared with the cells and the detail panel, so it is not left set when this
    // page is switched off.
    void DoDisable() override { chosenEquipmentData->SetValue(nullptr); }

private:
    DESCRIBED(TradingIapTab);

    Ref<PlayPersistentDataSO> playPersistentData;
    Ref<InventoryScroll> inventoryScroll;
    Ref<EquipmentDataVariable> chosenEquipmentData;
    Ref<EquipmentShopUI> equipmentSpecialShopUI;
    Ref<SceneObject> specialShop;
    Ref<Label> specialShopTimeText;
    Ref<Label> remainTimeTxt;
    int itemPerRow = 5;
    Ref<AdsButton> rerollButton;
    Ref<CanvasGroup> rerollCanvas;
    Ref<ShopEquipmentDetailUI> shopEquipmentDetailUI;
    Ref<InterfaceParticles> specialParticle;

    // Null until this tab is first shown. Tick and StopListenEvents allow for that.
    Ref<InGameShopDataVariable> inGameShopDataVariable;
};

} // namespace Quorvane2::inline UI

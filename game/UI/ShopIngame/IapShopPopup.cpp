/*
 * Keeps one shop page in view at a time. A tab button signals its tab to the popup, and ToggleTab
 * passes that tab to the buttons and pages, which each compare it with their own. IapShopButton
 * takes the same route from outside by sending its tab as the popup's data.
 */
#include "game/UI/ShopIngame/IapShopPopup.h"

#include "engine/Reflection/Describe.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_ENUM(IapShopTab, TabTrading);

ENGINE_TYPE(IapOptionTabUI, BaseMono) {
    FIELD(iapShopTab);
    FIELD(active).Required();
    FIELD(deActive).Required();
    FIELD(tapEvent);
    METHOD(OnClick);
}

ENGINE_TYPE(BaseIapTab, BaseMono) {
    FIELD(iapShopTab);
}

ENGINE_TYPE(IapShopPopup, BasePopup) {
    FIELD(iapTabs);
    FIELD(iapOptionTabs);
}

ENGINE_TYPE(IapShopButton, BaseMono) {
    FIELD(iapShopTab);
    FIELD(showPopupEvent).Required();
    FIELD(tapEvent);
    FIELD(isUnlockedShop).Required();
    METHOD(OnClick);
}

void IapOptionTabUI::OnClick() {
    OnClickTab.Invoke(iapShopTab);
    RaiseIfSet(tapEvent);
}

void IapOptionTabUI::Toggle(IapShopTab target) {
    active->SetActive(target == iapShopTab);
    deActive->SetActive(target != iapShopTab);
}

void IapShopPopup::ListenEvents() {
    for (const auto& button : iapOptionTabs) button->OnClickTab.Add(this, &IapShopPopup::ToggleTab);
}

void IapShopPopup::StopListenEvents() {
    for (const auto& button : iapOptionTabs) {
        // Unlike when listening starts, a button may already be gone here.
        if (button) button->OnClickTab.Remove(this, &IapShopPopup::ToggleTab);
    }
}

void IapShopPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    const auto* requested = data.TryGet<IapShopTab>();
    // An empty value equals no tab, so ToggleTab cannot return early. Even if the popup reopens on
    // the tab it last showed, the pages get Show again and can renew their contents.
    currentTab.reset();
    ToggleTab(requested ? *requested : IapShopTab::TabTrading);
}

void IapShopPopup::ToggleTab(IapShopTab optionTab) {
    if (optionTab == currentTab) return;
    currentTab = optionTab;
    for (const auto& button : iapOptionTabs) button->Toggle(optionTab);
    for (const auto& page : iapTabs) page->Show(optionTab);
}

void IapShopButton::OnClick() {
    // While the shop is locked, a tap neither opens it nor raises the tap event.
    if (!isUnlockedShop->IsUnlocked()) return;
    showPopupEvent->Raise({ClassName::Of<IapShopPopup>(), true, ShowAction::PauseCurrent, iapShopTab});
    RaiseIfSet(tapEvent);
}

} // namespace Quorvane2::inline UI

#pragma once

#include <optional>
#include <vector>

#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/GamePlay/UnlockableFeature.h"

namespace Quorvane2::inline UI {

enum class IapShopTab { TabTrading = 4 };

/// The button of one of the shop's pages.
class IapOptionTabUI : public BaseMono {
public:
    void OnClick();
    void Toggle(IapShopTab target);

    Signal<IapShopTab> OnClickTab;

private:
    DESCRIBED(IapOptionTabUI);

    IapShopTab iapShopTab = IapShopTab::TabTrading;
    Ref<SceneObject> active;
    Ref<SceneObject> deActive;
    Ref<Event> tapEvent;
};

/// A page of the shop, which is switched on while its tab is the one shown.
class BaseIapTab : public BaseMono {
public:
    virtual void Show(IapShopTab shopTab) { GetSceneObject().SetActive(shopTab == iapShopTab); }

protected:
    IapShopTab iapShopTab = IapShopTab::TabTrading;

private:
    DESCRIBED(BaseIapTab);
};

/// Opens on the `IapShopTab` that it is shown with, or else on the trading tab.
class IapShopPopup : public BasePopup {
public:
    void ToggleTab(IapShopTab optionTab);

    void ListenEvents() override;
    void StopListenEvents() override;

protected:
    void BeforeShow(const Any& data) override;

private:
    DESCRIBED(IapShopPopup);

    std::vector<Ref<BaseIapTab>> iapTabs;
    std::vector<Ref<IapOptionTabUI>> iapOptionTabs;

    std::optional<IapShopTab> currentTab;
};

/// Opens the shop, once that is unlocked.
class IapShopButton : public BaseMono {
public:
    void OnClick();

private:
    DESCRIBED(IapShopButton);

    IapShopTab iapShopTab = IapShopTab::TabTrading;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> tapEvent;
    Ref<UnlockableFeature<>> isUnlockedShop;
};

} // namespace Quorvane2::inline UI

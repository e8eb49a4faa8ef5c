#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline UI {

/// One page of a `BaseTabController`. Views derive from it to react as it is shown and hidden.
class BaseTab : public BaseMono {
public:
    /// Its place among the controller's tabs, set by the controller.
    int Index = 0;

    virtual void Setup() {}
    virtual void OnBeginShow() {}
    virtual void OnShown() {}
    virtual void OnResume() {}
    virtual void OnBeginDismiss() {}
    virtual void OnDismissed() {}

private:
    DESCRIBED(BaseTab);
};

/// The button of one tab. Content binds its click to `OnClicked`.
class BaseTabButton : public BaseMono {
public:
    /// Gets the button's `Index`.
    Signal<int> OnClickedEvent;
    int Index = 0;

    bool IsSelected() const { return selected; }

    virtual void Setup() { selected = false; }
    virtual void OnSelected() {}
    virtual void OnDeselected() {}

    void OnClicked();

    /// Each calls its hook only when the state changes.
    void DoSelected();
    void DoDeselected();

private:
    DESCRIBED(BaseTabButton);

    bool selected = false;
};

/// Shows exactly one of the tabs below it, and marks its button. The buttons answer only between `Show` and `Dismiss`,
/// which the hosting view calls from its own show and dismiss.
class BaseTabController : public BaseMono {
public:
    /// Takes the buttons and tabs below it, inactive ones too, and hides them all.
    void Initialize() override;

    void Show(int tabIndex);
    void Resume();
    void Dismiss();

    /// -1 hides every tab and deselects every button, and keeps `currentTab`.
    void OnChangeTab(int tabIndex);

    BaseTab& CurrentTab() const { return *tabs.at(currentTab); }
    int CurrentTabIndex() const { return currentTab; }

private:
    DESCRIBED(BaseTabController);

    std::vector<Ref<BaseTabButton>> tabButtons;
    std::vector<Ref<BaseTab>> tabs;
    int currentTab = 0;
};

} // namespace Velmora::inline UI

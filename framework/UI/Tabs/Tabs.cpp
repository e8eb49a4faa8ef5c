/*
 * Pairs buttons with pages by index and swaps pages by switching their objects on and off.
 * `Initialize` fills and numbers both lists, so it has to come first. A click then travels from
 * `OnClicked` through the button's event, carrying its `Index`, to `OnChangeTab`, which brings
 * buttons and pages in line with that number. `Show` connects the buttons and `Dismiss`
 * disconnects them.
 */
#include "framework/UI/Tabs/Tabs.h"

#include <stdexcept>

#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {

ENGINE_TYPE(BaseTab, BaseMono) {}

ENGINE_TYPE(BaseTabButton, BaseMono) {
    METHOD(OnClicked);
}

ENGINE_TYPE(BaseTabController, BaseMono) {
    METHOD(Show);
    METHOD(Resume);
    METHOD(Dismiss);
    METHOD(OnChangeTab);
}

void BaseTabButton::OnClicked() {
    if (!OnClickedEvent.Empty()) OnClickedEvent.Invoke(Index);
}

void BaseTabButton::DoSelected() {
    if (selected) return;
    selected = true;
    OnSelected();
}

void BaseTabButton::DoDeselected() {
    if (!selected) return;
    selected = false;
    OnDeselected();
}

void BaseTabController::Initialize() {
    BaseMono::Initialize();
    tabButtons.clear();
    tabs.clear();
    for (BaseTabButton* button : GetComponentsInChildren<BaseTabButton>(Inactive::Include))
        tabButtons.emplace_back(button);
    for (BaseTab* tab : GetComponentsInChildren<BaseTab>(Inactive::Include)) tabs.emplace_back(tab);
    // Button i opens tab i, so each button needs a tab: with three buttons and two tabs the loop
    // below would read past the end of `tabs`.
    if (tabs.size() < tabButtons.size()) {
        throw std::logic_error("a tab controller has more buttons than tabs");
    }
    for (int index = 0; index < std::ssize(tabButtons); ++index) {
        tabButtons[index]->Index = index;
        tabButtons[index]->Setup();
        tabs[index]->Index = index;
        tabs[index]->Setup();
    }
    // Pages left active in the scene are hidden here, and get their dismiss hooks, after their
    // `Setup`.
    OnChangeTab(-1);
}

void BaseTabController::Show(int tabIndex) {
    for (const Ref<BaseTabButton>& button : tabButtons) {
        button->OnClickedEvent.Add(this, &BaseTabController::OnChangeTab);
    }
    currentTab = tabIndex;
    OnChangeTab(tabIndex);
}

void BaseTabController::Resume() {
    for (const Ref<BaseTab>& tab : tabs) tab->OnResume();
}

void BaseTabController::Dismiss() {
    for (const Ref<BaseTabButton>& button : tabButtons) {
        if (button) button->OnClickedEvent.Remove(this, &BaseTabController::OnChangeTab);
    }
    OnChangeTab(-1);
}

void BaseTabController::OnChangeTab(int tabIndex) {
    if (tabIndex != -1) currentTab = tabIndex;
    for (const Ref<BaseTabButton>& button : tabButtons) {
        if (button->Index == tabIndex) {
            button->DoSelected();
        } else {
            button->DoDeselected();
        }
    }
    // Pages change in list order: going from 2 to 0, page 0 is shown before page 2 is dismissed,
    // while from 0 to 2 the dismissal comes first. A page already in the wanted state gets no
    // hook.
    for (const Ref<BaseTab>& tab : tabs) {
        SceneObject& page = tab->GetSceneObject();
        if (tab->Index != tabIndex && page.ActiveSelf()) {
            tab->OnBeginDismiss();
            page.SetActive(false);
            tab->OnDismissed();
        } else if (tab->Index == tabIndex && !page.ActiveSelf()) {
            tab->OnBeginShow();
            page.SetActive(true);
            tab->OnShown();
        }
    }
}

} // namespace Velmora::inline UI

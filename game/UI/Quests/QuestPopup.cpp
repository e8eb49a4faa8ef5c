/*
 * Switches between quest lists by tabs, and marks the button that opens the screen. Each tab
 * shares its index with one list, and choosing the tab reloads that list. The presses are
 * connected on each show and cleared on each dismissal, so they do not pile up when the popup is
 * shown again.
 */
#include "game/UI/Quests/QuestPopup.h"

#include "engine/Canvas/Widgets/Button.h"
#include "engine/Reflection/Describe.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Quests/QuestManager.h"
#include "game/UI/Quests/QuestListUI.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(CommonOptionTab, BaseMono) {
    FIELD(active).Required();
    FIELD(deActive).Required();
    METHOD(Toggle);
}

void CommonOptionTab::Toggle(bool state) {
    active->SetActive(state);
    deActive->SetActive(!state);
}

Signal<>& CommonOptionTab::OnPress() const {
    if (RippleButton* ripple = GetComponent<RippleButton>()) return ripple->OnClick();
    return Ref<Button>(GetComponent<Button>())->OnClick();
}

ENGINE_TYPE(QuestPopup, BasePopup) {
    FIELD(questListUIs);
    FIELD(optionTabs);
    FIELD(closeEvent);
    METHOD(OpenTab);
}

void QuestPopup::Validate(Validation& check) const {
    BasePopup::Validate(check);
    check.Require(!optionTabs.empty() && optionTabs.size() == questListUIs.size(), "optionTabs",
                  "needs one tab for each list, and at least one");
}

void QuestPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    OpenTab(0);
    for (int index = 0; index < std::ssize(optionTabs); ++index) {
        // The index is captured by value because the loop variable is gone by the time of a press.
        optionTabs[index]->OnPress().Add(this, [this, index] { OpenTab(index); });
    }
}

void QuestPopup::BeforeDismiss() {
    // Clear empties the whole signal, so a handler that other code adds to a tab's press goes too.
    for (const Ref<CommonOptionTab>& tab : optionTabs) tab->OnPress().Clear();
}

void QuestPopup::AfterDismissed() {
    if (closeEvent) closeEvent->Raise();
}

void QuestPopup::OpenTab(int index) {
    for (const Ref<CommonOptionTab>& tab : optionTabs) tab->Toggle(false);
    // An index outside the tabs throws here. Validate demands as many lists as tabs, so an index
    // that passes this line fits the next one too.
    optionTabs.at(index)->Toggle(true);
    questListUIs.at(index)->LoadUI();
}

ENGINE_TYPE(QuestPopupShowButton, BaseMono) {
    FIELD(questManager).Required();
    FIELD(showPopupEvent);
    FIELD(tapEvent);
    FIELD(notiMark).Required();
    METHOD(OnClick);
}

void QuestPopupShowButton::ListenEvents() {
    questManager->OnChangedEvent.Add(this, &QuestPopupShowButton::CheckNotiMark);
}

void QuestPopupShowButton::StopListenEvents() {
    questManager->OnChangedEvent.Remove(this, &QuestPopupShowButton::CheckNotiMark);
}

void QuestPopupShowButton::CheckNotiMark() {
    notiMark->SetActive(questManager->IsClaimable());
}

void QuestPopupShowButton::OnClick() {
    if (showPopupEvent) showPopupEvent->Raise({ClassName::Of<QuestPopup>()});
    if (tapEvent) tapEvent->Raise();
}

} // namespace Quorvane2::inline UI

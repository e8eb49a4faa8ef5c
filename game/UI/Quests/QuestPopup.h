#pragma once

#include <vector>

#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {
class QuestManager;
}

namespace Quorvane2::inline UI {

class QuestListUI;

/// A tab with a chosen and an unchosen look. Its object has a button.
class CommonOptionTab : public BaseMono {
public:
    void Toggle(bool state);

    /// The press of its ripple button, or else of its plain one.
    Signal<>& OnPress() const;

private:
    DESCRIBED(CommonOptionTab);

    Ref<SceneObject> active;
    Ref<SceneObject> deActive;
};

class QuestPopup : public BasePopup {
public:
    void OpenTab(int index);
    void Validate(Validation& check) const override;

protected:
    void BeforeShow(const Any& data) override;
    void BeforeDismiss() override;
    void AfterDismissed() override;

private:
    DESCRIBED(QuestPopup);

    std::vector<Ref<QuestListUI>> questListUIs; ///< By tab.
    std::vector<Ref<CommonOptionTab>> optionTabs;
    Ref<Event> closeEvent;
};

/// Opens the quests screen, and is marked while a quest's reward waits.
class QuestPopupShowButton : public BaseMono {
public:
    void DoEnable() override { CheckNotiMark(); }
    void ListenEvents() override;
    void StopListenEvents() override;

    void OnClick();
    void CheckNotiMark();

private:
    DESCRIBED(QuestPopupShowButton);

    Ref<QuestManager> questManager;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<Event> tapEvent;
    Ref<SceneObject> notiMark;
};

} // namespace Quorvane2::inline UI

#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Engine {
class Label;
}

namespace Quorvane2::inline UI {

/// What a `NotificationPopup` is opened with, made with `New`. The texts are translated already.
struct NotificationPopupData : Object {
    std::string title;
    std::string description;
    Delegate<> confirmAction;
    Delegate<> cancelAction;
    bool showCancelButton = false;
};

/// A message in the stack of popups. It closes before an action runs.
class NotificationPopup : public BasePopup {
public:
    void OnClickYes();
    void OnClickCancel();

protected:
    void BeforeShow(const Any& given) override;

private:
    DESCRIBED(NotificationPopup);

    void SetupUI();
    void Answer(Delegate<> NotificationPopupData::* action);

    Ref<Label> title;
    Ref<Label> description;
    Ref<SceneObject> cancelButton;

    Ref<NotificationPopupData> data;
};

} // namespace Quorvane2::inline UI

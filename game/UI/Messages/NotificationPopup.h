#pragma once

#include <optional>

#include "framework/UI/Popups/BasePopup.h"
#include "game/UI/NotificationPopupData.h"

namespace Engine {
class Label;
}

namespace Quorvane2::inline UI {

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

    std::optional<NotificationPopupData> data;
};

} // namespace Quorvane2::inline UI

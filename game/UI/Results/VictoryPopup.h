#pragma once

#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Variables/RunVariables.h"

namespace Engine {
class InputAction;
}

namespace Quorvane2::inline UI {

/// Celebrates a mission's last task. The room ends by its close button, or by the button that its sequence reveals.
class VictoryPopup : public BasePopup {
public:
    /// For a signal of the popup's own sequence.
    void OnTimelineSignal();
    void OnClickClose();

protected:
    void AfterDismissed() override;

private:
    DESCRIBED(VictoryPopup);

    Ref<RoomVariable> roomVariable;
    Ref<InputAction> moveAction;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<BooleanEvent> movePreviewDefaultEvent;
    Ref<Event> showEndGameBtnEvent;
};

} // namespace Quorvane2::inline UI

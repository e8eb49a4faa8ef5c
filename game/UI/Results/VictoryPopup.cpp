/*
 * Marks the room as cleared when the victory screen is closed by its button, and raises
 * movePreviewDefaultEvent with true once the popup is dismissed. A signal from the sequence is
 * passed on as showEndGameBtnEvent.
 */
#include "game/UI/Results/VictoryPopup.h"

#include "engine/Input/InputAction.h"
#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Rooms/BaseRoom.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(VictoryPopup, BasePopup) {
    FIELD(roomVariable).Required();
    FIELD(moveAction);
    FIELD(showPopupEvent);
    FIELD(movePreviewDefaultEvent);
    FIELD(showEndGameBtnEvent);
    METHOD(OnTimelineSignal);
    METHOD(OnClickClose);
}

void VictoryPopup::OnTimelineSignal() {
    if (showEndGameBtnEvent) showEndGameBtnEvent->Raise();
}

void VictoryPopup::OnClickClose() {
    // Needs a current room in roomVariable.
    roomVariable->Value()->SetIsClear(true);
    Close();
}

void VictoryPopup::AfterDismissed() {
    BasePopup::AfterDismissed();
    if (movePreviewDefaultEvent) movePreviewDefaultEvent->Raise(true);
}

} // namespace Quorvane2::inline UI

/*
 * Lets the player end the current room: the popup brings the button into view, and its click marks
 * the room in `roomVariable` as clear.
 */
#include "game/UI/Hud/InputPopup.h"

#include "engine/Reflection/Describe.h"
#include "game/GamePlay/Rooms/BaseRoom.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EndGameButton, BaseMono) {
    FIELD(roomVariable).Default("run/state/room");
    METHOD(EndGameClick);
}

void EndGameButton::EndGameClick() {
    roomVariable->Value()->SetIsClear(true);
}

ENGINE_TYPE(InputPopup, BasePopup) {
    FIELD(endGameButton).Required();
    METHOD(OnShowEndGameBtn);
}

} // namespace Quorvane2::inline UI

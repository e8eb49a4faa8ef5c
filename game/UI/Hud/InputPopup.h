#pragma once

#include "framework/UI/Popups/BasePopup.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline UI {

/// Ends the room as won.
class EndGameButton : public BaseMono {
public:
    void EndGameClick();

private:
    DESCRIBED(EndGameButton);

    Ref<RoomVariable> roomVariable;
};

/// Carries the sticks and buttons of a run.
class InputPopup : public BasePopup {
public:
    void OnShowEndGameBtn() { endGameButton->GetSceneObject().SetActive(true); }

private:
    DESCRIBED(InputPopup);

    Ref<EndGameButton> endGameButton;
};

} // namespace Quorvane2::inline UI

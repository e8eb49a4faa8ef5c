/*
 * Builds the requests that open a run's screens, naming each popup by its class. Nothing opens
 * here: callers such as `RoomLauncher` raise the result on an event, and need not include the
 * popups' headers.
 */
#include "game/GamePlay/Run/RunPopups.h"

#include "game/UI/Bounty/BountyPopups.h"
#include "game/UI/Home/HomePopup.h"
#include "game/UI/Hud/GamePopup.h"
#include "game/UI/Hud/InputPopup.h"
#include "game/UI/Hud/MapIndicatorUI.h"
#include "game/UI/Results/LosePopup.h"
#include "game/UI/Results/VictoryPopup.h"

namespace Quorvane2::inline GamePlay::RunPopups {

ShowPopupData Home() {
    return {ClassName::Of<HomePopup>()};
}

ShowPopupData Game() {
    return {ClassName::Of<GamePopup>()};
}

ShowPopupData Controls() {
    return {ClassName::Of<InputPopup>()};
}

ShowPopupData MapIndicator() {
    return {ClassName::Of<MapIndicatorUI>()};
}

// Asks for animation as well, which the requests made from a class alone leave at its default.
ShowPopupData Lose() {
    return {.type = ClassName::Of<LosePopup>(), .animated = true};
}

ShowPopupData Victory() {
    return {ClassName::Of<VictoryPopup>()};
}

ShowPopupData BountyAppeared() {
    return BountyIngameNotiPopup::Request(BountyIngameState::Appear);
}

} // namespace Quorvane2::inline GamePlay::RunPopups

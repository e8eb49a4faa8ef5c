#include "game/GamePlay/Run/RunPopups.h"

namespace Quorvane2::inline GamePlay::RunPopups {

namespace {

ShowPopupData Request(std::string_view popup, bool animated = false) {
    return {{Types::Find(popup)}, animated};
}

} // namespace

ShowPopupData Home() {
    return Request("HomePopup");
}

ShowPopupData Game() {
    return Request("GamePopup");
}

ShowPopupData Controls() {
    return Request("InputPopup");
}

ShowPopupData MapIndicator() {
    return Request("MapIndicatorUI");
}

ShowPopupData Lose() {
    return Request("LosePopup", true);
}

ShowPopupData Victory() {
    return Request("VictoryPopup");
}

ShowPopupData BountyAppeared() {
    return Request("BountyIngameNotiPopup");
}

} // namespace Quorvane2::inline GamePlay::RunPopups

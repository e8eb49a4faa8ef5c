#include "game/GamePlay/Run/RunPopups.h"

#include "game/UI/Bounty/BountyPopups.h"
#include "game/UI/Home/HomePopup.h"
#include "game/UI/Results/LosePopup.h"
#include "game/UI/Results/VictoryPopup.h"

namespace Quorvane2::inline GamePlay::RunPopups {

namespace {

ShowPopupData Request(std::string_view popup) {
    return {{Types::Find(popup)}};
}

} // namespace

ShowPopupData Home() {
    return {ClassName::Of<HomePopup>()};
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
    return {.type = ClassName::Of<LosePopup>(), .animated = true};
}

ShowPopupData Victory() {
    return {ClassName::Of<VictoryPopup>()};
}

ShowPopupData BountyAppeared() {
    return BountyIngameNotiPopup::Request(BountyIngameState::Appear);
}

} // namespace Quorvane2::inline GamePlay::RunPopups

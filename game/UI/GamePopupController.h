/*
 * Gives the game its own popup controller type, adding nothing to BasePopupController.
 */
#pragma once

#include "framework/UI/Popups/BasePopupController.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

class GamePopupController : public BasePopupController {};

} // namespace Quorvane2::inline UI

#include "game/UI/GamePopupController.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(GamePopupController, BasePopupController) {}

} // namespace Quorvane2::inline UI

#pragma once

#include <string>

#include "engine/Core/Signal.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

/// What the notification popup is shown with. The texts are translated already.
struct NotificationPopupData {
    std::string title;
    std::string description;
    Delegate<> confirmAction;
    Delegate<> cancelAction;
    bool showCancelButton = false;
};

} // namespace Quorvane2::inline UI

#pragma once

#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

class ComingSoonPopup : public BasePopup {};

/// Stands for a feature that cannot be played yet.
class ComingSoonButton : public BaseMono {
public:
    void OnShowPopup();

private:
    DESCRIBED(ComingSoonButton);

    Ref<ShowPopupEvent> showPopupEvent;
};

} // namespace Quorvane2::inline UI

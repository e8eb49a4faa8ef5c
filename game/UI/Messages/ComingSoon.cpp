/*
 * Raises the event that asks for ComingSoonPopup, a popup that adds nothing of its own to
 * BasePopup.
 */
#include "game/UI/Messages/ComingSoon.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(ComingSoonPopup, BasePopup) {}

ENGINE_TYPE(ComingSoonButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    METHOD(OnShowPopup);
}

void ComingSoonButton::OnShowPopup() {
    showPopupEvent->Raise({ClassName::Of<ComingSoonPopup>(), true, ShowAction::DoNothing});
}

} // namespace Quorvane2::inline UI

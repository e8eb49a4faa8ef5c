#pragma once

#include "framework/Events/BaseEvent.h"

namespace Velmora::inline Events {

/// What happens to the popup on top when another is shown.
enum class ShowAction { DoNothing, DismissCurrent, PauseCurrent, DismissAll };

/// A request to show a popup: `{ClassName::Of<LosePopup>(), true}`.
struct ShowPopupData {
    ClassName type; ///< Matched exactly: a base class finds nothing.
    bool animated = false;
    ShowAction showAction = ShowAction::DoNothing;
    Any data; ///< Handed to the popup before it shows.
};

/// The notice that the stack of popups has changed.
struct PopupEventData {};

class ShowPopupEvent : public BaseEvent<ShowPopupData> {};
class PopupEvent : public BaseEvent<PopupEventData> {};

} // namespace Velmora::inline Events

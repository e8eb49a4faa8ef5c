/*
 * Fills the popup from the data it is shown with; either button closes it and then runs its
 * delegate.
 */
#include "game/UI/Messages/NotificationPopup.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(NotificationPopup, BasePopup) {
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(cancelButton).Required();
    METHOD(OnClickYes);
    METHOD(OnClickCancel);
}

void NotificationPopup::BeforeShow(const Any& given) {
    BasePopup::BeforeShow(given);
    // Without data the previous message is forgotten, so its actions cannot run again: the labels
    // stay as they were and the buttons only close.
    data = given.HasValue() ? std::optional(given.Get<NotificationPopupData>()) : std::nullopt;
    SetupUI();
}

void NotificationPopup::SetupUI() {
    if (!data) return;
    title->SetText(data->title);
    description->SetText(data->description);
    cancelButton->SetActive(data->showCancelButton);
}

void NotificationPopup::OnClickYes() {
    Answer(&NotificationPopupData::confirmAction);
}

void NotificationPopup::OnClickCancel() {
    Answer(&NotificationPopupData::cancelAction);
}

// Closing comes first, so a popup that the action opens is not the one that gets closed.
void NotificationPopup::Answer(Delegate<> NotificationPopupData::* action) {
    const std::optional<NotificationPopupData> answered = data; // closing may bring the next message
    Close();
    if (answered) ((*answered).*action)();
}

} // namespace Quorvane2::inline UI

/*
 * Shows or hides a button on request and runs the action that came with the request when it is
 * clicked. Requests arrive through an event that the popup listens to between ListenEvents and
 * StopListenEvents.
 */
#include "game/GamePlay/Interactables/InteractUI.h"

#include "engine/Canvas/Widgets/Button.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(InteractableUIAction, ShowUI, HideUI);

ENGINE_TYPE(InteractableUIRequest) {
    FIELD(action);
}

VELMORA_CLOSING(InteractableUIEvent);

ENGINE_TYPE(InteractUI, BasePopup) {
    FIELD(interactableUIEvent).Required();
    FIELD(target).Required();
    FIELD(interactBtn).Required();
}

void InteractUI::ListenEvents() {
    BasePopup::ListenEvents();
    interactableUIEvent->AddListener(this);
}

void InteractUI::StopListenEvents() {
    BasePopup::StopListenEvents();
    interactableUIEvent->RemoveListener(this);
}

void InteractUI::CleanUp() {
    BasePopup::CleanUp();
    UnregisterOnClick();
}

void InteractUI::OnEventRaised(const InteractableUIRequest& request) {
    target->SetActive(request.action == InteractableUIAction::ShowUI);
    // Visibility and action are handled apart: a request without an action drops the present one,
    // even if it shows the target.
    request.onClick ? RegisterOnClick(request.onClick) : UnregisterOnClick();
}

void InteractUI::RegisterOnClick(Delegate<> onClick) {
    interactBtn->OnClick().Add(this, [this, onClick] {
        // Hidden before the action runs, so a request that the action raises can show the target
        // again.
        target->SetActive(false);
        UnregisterOnClick();
        onClick();
    });
}

void InteractUI::UnregisterOnClick() {
    // Clears every listener of the button, whoever added it.
    if (interactBtn) interactBtn->OnClick().Clear();
}

} // namespace Quorvane2::inline GamePlay

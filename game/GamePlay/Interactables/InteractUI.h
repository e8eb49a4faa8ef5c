/*
 * Declares the request, the event that carries it and the popup that answers it, so that code with
 * something to offer needs only the event and not the popup.
 */
#pragma once

#include "framework/Events/BaseEvent.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Engine {
class Button;
}

namespace Quorvane2::inline GamePlay {

enum class InteractableUIAction { ShowUI, HideUI };

struct InteractableUIRequest {
    InteractableUIAction action = InteractableUIAction::ShowUI;
    // Runs on the click. Left empty, it makes the popup forget the action it held.
    Delegate<> onClick;
};

class InteractableUIEvent : public BaseEvent<InteractableUIRequest> {};

/// A button that an event shows, with what one click of it does.
class InteractUI : public BasePopup, public IEventListener<InteractableUIRequest> {
public:
    void ListenEvents() override;
    void StopListenEvents() override;
    void CleanUp() override;

    void OnEventRaised(const InteractableUIRequest& request) override;
    void RegisterOnClick(Delegate<> onClick);
    void UnregisterOnClick();

private:
    DESCRIBED(InteractUI);

    Ref<InteractableUIEvent> interactableUIEvent;
    Ref<SceneObject> target;
    Ref<Button> interactBtn;
};

} // namespace Quorvane2::inline GamePlay

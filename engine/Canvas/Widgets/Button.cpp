/*
 * Describes the two touch widgets and holds a button's answer to a click and the tint it hands to
 * everything below it.
 */
#include "engine/Canvas/Widgets/Button.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Button, Widget) {
    FIELD(interactable);
    FIELD(pressedTint);
    FIELD(disabledTint);
    FIELD(onClick);
    METHOD(SetInteractable);
}

ENGINE_TYPE(PointerTrigger, Widget) {
    FIELD(onDown);
    FIELD(onUp);
    FIELD(onClick);
}

void Button::OnPointerClick(const PointerData&) {
    if (!interactable) return;
    onClick.Invoke();
    clicked.Invoke();
}

void Button::Affect(WidgetState& state) const {
    // A disabled button takes disabledTint even while it is pressed.
    if (!interactable || pressed) state.tint = state.tint * (interactable ? pressedTint : disabledTint);
}

} // namespace Engine

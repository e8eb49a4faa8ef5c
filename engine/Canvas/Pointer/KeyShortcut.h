#pragma once

#include "engine/Input/InputAction.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// On a button: an action taps it as a finger would. So it does nothing while the button is covered, not
/// interactable or on a screen that keys do not reach, and of several buttons with one action, only those on top
/// answer.
class KeyShortcut : public Component {
protected:
    void OnEnable() override { action->performed.Add(this, &KeyShortcut::Tap); }
    void OnDisable() override { action->performed.Remove(this, &KeyShortcut::Tap); }

private:
    DESCRIBED(KeyShortcut);

    void Tap();

    Ref<InputAction> action;
};

} // namespace Engine

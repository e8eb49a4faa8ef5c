#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Canvas/Widget.h"
#include "engine/Core/Signal.h"
#include "engine/Reflection/Callbacks.h"

namespace Engine {

/// The plain button. It takes touches on all of its rectangle, and shades all it shows while pressed or switched off.
class Button : public Widget, public IPressHandler {
public:
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// For code. It is raised after the callbacks of the content, which clearing it leaves alone.
    Signal<>& OnClick() { return clicked; }

    void OnPointerDown(const PointerData&) override { pressed = true; }
    void OnPointerUp(const PointerData&) override { pressed = false; }
    void OnPointerClick(const PointerData&) override;

    void Affect(WidgetState& state) const override;
    bool TakesTouches() const override { return true; }

protected:
    void OnDisable() override { pressed = false; }

private:
    DESCRIBED(Button);

    bool interactable = true;
    Color pressedTint{0.78f, 0.78f, 0.82f, 1};
    Color disabledTint{0.55f, 0.55f, 0.6f, 1};
    Callbacks<> onClick;

    Signal<> clicked;
    bool pressed = false;
};

/// Hands the presses on its rectangle to callbacks.
class PointerTrigger : public Widget, public IPressHandler {
public:
    void OnPointerDown(const PointerData&) override { onDown.Invoke(); }
    void OnPointerUp(const PointerData&) override { onUp.Invoke(); }
    void OnPointerClick(const PointerData&) override { onClick.Invoke(); }

    bool TakesTouches() const override { return true; }

private:
    DESCRIBED(PointerTrigger);

    Callbacks<> onDown;
    Callbacks<> onUp;
    Callbacks<> onClick;
};

} // namespace Engine

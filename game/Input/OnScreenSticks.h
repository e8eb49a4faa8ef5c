#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Input/OnScreenControl.h"
#include "game/Namespaces.h"

namespace Engine {
class RectTransform;
}

namespace Quorvane2::inline Inputs {

/// A knob that follows one finger within a circle, and feeds its control a value no longer than 1.
class OnScreenStick : public OnScreenControl, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

    /// Lets go, whichever finger holds it.
    virtual void Release();

    void Validate(Validation& check) const override;

protected:
    OnScreenStick() = default;

    /// Settles `_pointerDownPos` for a finger that has just taken the stick.
    virtual void BeginInteraction(Vec2 screen) = 0;
    void MoveStick(Vec2 screen);

    void OnCreate() override;
    void OnDisable() override;

    Ref<RectTransform> parentRect; ///< The base, in whose space the finger is measured.
    Vec2 _pointerDownPos;

private:
    DESCRIBED(OnScreenStick);

    float movementRange = 50; ///< The distance that gives a full deflection.
    Ref<RectTransform> handleRect;

    Vec2 _startPos;
    bool _forceRelease = false;
    int _pointerId = 0;
    bool _dragging = false;
};

/// Its base stays where it is laid out, so the touch itself already deflects it.
class OnScreenFixedStick : public OnScreenStick {
protected:
    void BeginInteraction(Vec2 screen) override;
};

/// It shows up under the finger, anywhere in its area, and is hidden otherwise.
class OnScreenFloatingStick : public OnScreenStick {
public:
    void Release() override;

protected:
    void BeginInteraction(Vec2 screen) override;
    void OnCreate() override;

private:
    DESCRIBED(OnScreenFloatingStick);

    Ref<RectTransform> baseRect; ///< The area.
};

} // namespace Quorvane2::inline Inputs

#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Input/OnScreenControl.h"
#include "game/Items/ItemTypes.h"

namespace Engine {
class Canvas;
class RectTransform;
} // namespace Engine
namespace Quorvane2 {
inline namespace Items {
class EquipmentData;
}
inline namespace Variables {
class PlayerVariable;
}
} // namespace Quorvane2

namespace Quorvane2::inline Inputs {

/// A button that grows an aim stick when the finger drags it and its equipment can be held.
/// Press and release are sent whether or not it may aim.
class OnScreenAimButton : public OnScreenControl, public IPressHandler, public IDragHandler {
public:
    void OnPointerDown(const PointerData& pointer) override;
    void OnDrag(const PointerData& pointer) override;
    void OnPointerUp(const PointerData& pointer) override;

    /// Lets go, whichever finger holds it.
    virtual void Release();

protected:
    using OnScreenControl::OnScreenControl;

    /// What the hero has in the slot. Only asked while there is a hero.
    virtual EquipmentData* FindEquipment() const = 0;
    virtual bool MayAim() const;

    void OnEnable() override;

    Ref<PlayerVariable> player;
    SlotIndex slotTarget = SlotIndex::None;
    Ref<EquipmentData> _equipmentData;

private:
    DESCRIBED(OnScreenAimButton);

    bool IsPastThreshold(Vec2 screen) const;
    void ShowJoystick(bool shown);
    void RefreshJoystick(Vec2 screen);

    Ref<RectTransform> button;
    Ref<RectTransform> background, handle; ///< The aim stick's ring and knob.

    Ref<Canvas> _canvas;
    bool _dragging = false; ///< This press may aim.
    bool _forceRelease = false;
    bool _showJoystick = false;
    int _pointerId = 0;
    Vec2 _downPos;
    Vec2 _direction;
};

/// For either weapon or an artifact. With any other slot it is a plain button.
class OnScreenAttackButton : public OnScreenAimButton {
protected:
    EquipmentData* FindEquipment() const override;
    bool MayAim() const override;
};

/// For the melee weapon: while it is switched on, its action presses again and again while held, by a finger or by
/// the key that stands in for it.
class OnScreenMeleeAttackButton : public OnScreenAimButton {
public:
    static constexpr float RepeatSeconds = 0.15f;

protected:
    EquipmentData* FindEquipment() const override;

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Quorvane2::inline Inputs

/*
 * Ties a component to its path on ControlBoard. It counts as a widget from creation to
 * destruction, but as shown only while enabled; that difference lets the board block keys whose
 * on-screen control is hidden.
 */
#include "engine/Input/OnScreenControl.h"

#include "engine/Core/Service.h"
#include "engine/Input/ControlBoard.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(OnScreenControl, Behaviour) {
    FIELD(m_ControlPath).Required();
    type.Shorthand("m_ControlPath");
}

void OnScreenControl::Validate(Validation& check) const {
    check.Expect("control path", m_ControlPath, "m_ControlPath");
}

void OnScreenControl::SendValueToControl(Vec2 value) {
    if (!IsActiveAndEnabled()) return;
    // Remembers whether this control's last value was a press, so that OnDisable knows if there is
    // one to release.
    holding = !IsZero(value);
    Input::SetControl(m_ControlPath, value);
}

void OnScreenControl::RepeatWhileHeld(float seconds) {
    Service<ControlBoard>().SetRepeat(m_ControlPath, seconds);
}

void OnScreenControl::OnCreate() {
    ++Service<ControlBoard>().At(m_ControlPath).widgets;
}

void OnScreenControl::OnEnable() {
    Service<ControlBoard>().Show(m_ControlPath, *this);
}

void OnScreenControl::OnDisable() {
    Service<ControlBoard>().Hide(m_ControlPath, *this);
    // Another control with the same path may be the one that is held.
    if (std::exchange(holding, false)) Input::SetControl(m_ControlPath, 0.0f);
}

void OnScreenControl::OnDestroy() {
    --Service<ControlBoard>().At(m_ControlPath).widgets;
}

} // namespace Engine

#pragma once

#include <string>

#include "engine/Scene/Behaviour.h"

namespace Engine {

/// Base of the sticks and buttons on the screen: it feeds the actions that are bound to its control path.
/// A subclass that overrides one of the lifecycle hooks calls this one's too.
class OnScreenControl : public Behaviour {
public:
    void Validate(Validation& check) const override;

protected:
    using Behaviour::Behaviour;

    /// Nothing is sent while it is disabled.
    void SendValueToControl(Vec2 value);
    void SendValueToControl(float value) { SendValueToControl(Vec2(value, 0)); }

    /// Makes the actions that it feeds repeat while they are held, by a finger or by a key; zero stops that.
    void RepeatWhileHeld(float seconds);

    void OnCreate() override;
    void OnEnable() override;

    /// Lets go of the control.
    void OnDisable() override;
    void OnDestroy() override;

private:
    DESCRIBED(OnScreenControl);

    std::string m_ControlPath;
    bool holding = false;
};

} // namespace Engine

#pragma once

#include "engine/Scene/Behaviour.h"

namespace Engine {

/// Moves its object about its resting place when a shake is asked for. It owns that object's local position, so it
/// goes on a camera that is the child of whatever moves the view.
class CameraShaker : public Behaviour {
public:
    CameraShaker() : Behaviour({.lateUpdate = true}) {}

    /// The player's switch, for all cameras.
    static bool Allowed();
    static void SetAllowed(bool allowed);

    /// Shakes every running shaker by up to `metres`, dying away over unscaled `seconds`. Shakes do not add up: a
    /// weaker one than is under way is dropped.
    static void ShakeAll(float metres, float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    float Reach() const;

    Vec3 rest;
    float amplitude = 0;
    float duration = 0;
    float timeLeft = 0;
};

} // namespace Engine

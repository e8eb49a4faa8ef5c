/*
 * Sways an object about the local position it had when enabled. `ShakeAll` sets strength and time
 * on the running shakers, and `LateUpdate` plays the shake out as `Reach` falls to 0.
 */
#include "engine/Effects/CameraShaker.h"

#include "engine/Core/LiveList.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Engine {
namespace {

struct ShakeSwitch {
    bool allowed = true;
};

} // namespace

ENGINE_TYPE(CameraShaker, Behaviour) {}

bool CameraShaker::Allowed() {
    return Service<ShakeSwitch>().allowed;
}

void CameraShaker::SetAllowed(bool allowed) {
    Service<ShakeSwitch>().allowed = allowed;
}

void CameraShaker::ShakeAll(float metres, float seconds) {
    // Refusing a zero duration also keeps `Reach` from dividing by zero.
    if (!Allowed() || seconds <= 0) return;
    Running<CameraShaker>().ForEach([&](CameraShaker& shaker) {
        // Compared with what is left of the old shake: 0.4 m over 2 s is down to 0.1 m after 1.5
        // s, so 0.2 m then replaces it.
        if (metres < shaker.Reach()) return;
        shaker.amplitude = metres;
        shaker.duration = shaker.timeLeft = seconds;
    });
}

void CameraShaker::OnEnable() {
    rest = GetTransform().LocalPosition();
    Running<CameraShaker>().Add(*this);
}

void CameraShaker::OnDisable() {
    Running<CameraShaker>().Remove(*this);
    if (std::exchange(timeLeft, 0) > 0) GetTransform().SetLocalPosition(rest);
}

void CameraShaker::LateUpdate() {
    if (timeLeft <= 0) return;
    timeLeft -= Time::UnscaledDeltaTime();
    // Two rates that never fall into step, both slow enough to be seen at 30 frames a second.
    const float turn = (duration - timeLeft) * 2 * Pi;
    const Vec3 sway(std::sin(turn * 9), std::cos(turn * 12.7f), 0);
    // On the frame that uses up the time `Reach` is 0, which puts the object back exactly at rest.
    GetTransform().SetLocalPosition(rest + GetTransform().LocalRotation() * sway * Reach());
}

float CameraShaker::Reach() const {
    return timeLeft > 0 ? amplitude * timeLeft / duration : 0;
}

} // namespace Engine

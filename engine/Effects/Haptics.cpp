/*
 * Keeps one switch and one signal in a shared service; a vibration does no more than pass its
 * strength and length to whoever listens to that signal.
 */
#include "engine/Effects/Haptics.h"

#include "engine/Core/Service.h"

namespace Engine::Haptics {
namespace {

struct Motor {
    bool enabled = true;
    Signal<float, float> onVibrate;
};

} // namespace

bool Enabled() {
    return Service<Motor>().enabled;
}

void SetEnabled(bool enabled) {
    Service<Motor>().enabled = enabled;
}

void Vibrate(float strength, float seconds) {
    if (Enabled()) OnVibrate().InvokeGuarded(strength, seconds);
}

Signal<float, float>& OnVibrate() {
    return Service<Motor>().onVibrate;
}

} // namespace Engine::Haptics

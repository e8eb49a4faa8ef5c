/*
 * Forwards to two services: one for pointers, wheel and fingers, the other for keys and controls.
 * Fed input is only queued until the next delivery, and the getters return what the last delivery
 * left.
 */
#include "engine/Input/Input.h"

#include <algorithm>

#include "engine/Core/Service.h"
#include "engine/Input/ControlBoard.h"
#include "engine/Input/PointerBoard.h"

namespace Engine::Input {

void SetKey(std::string_view name, bool down) {
    // A key is a control like others, with 1 or 0 in x.
    SetControl(ControlBoard::KeyPath(name), down ? 1.0f : 0.0f);
}

void SetMultiTouch(bool enabled) {
    Service<PointerBoard>().multiTouch = enabled;
}

bool MultiTouch() {
    return Service<PointerBoard>().multiTouch;
}

void Pointer(const PointerChange& change) {
    Service<PointerBoard>().queue.push_back(change);
}

void Scroll(Vec2 notches) {
    // Added up, since several turns may arrive before one frame reads them.
    Service<PointerBoard>().queuedWheel += notches;
}

void SetControl(const std::string& path, Vec2 value) {
    Service<ControlBoard>().Queue(path, value);
}

void SetControl(const std::string& path, float value) {
    SetControl(path, Vec2(value, 0));
}

void ReleaseAll() {
    Service<PointerBoard>().CancelAll();
    Service<ControlBoard>().ReleaseAll();
}

std::span<const PointerChange> PointerEvents() {
    // The span views the service's own vector, so it must not be kept past the next delivery.
    return Service<PointerBoard>().changes;
}

Vec2 Wheel() {
    return Service<PointerBoard>().wheel;
}

Signal<>& OnPointersRead() {
    return Service<PointerBoard>().read;
}

Vec2 PointerPosition() {
    return Service<PointerBoard>().position;
}

std::span<const Finger> Fingers() {
    return Service<PointerBoard>().fingers;
}

bool PrimaryWentDown() {
    return std::ranges::any_of(Fingers(), &Finger::down);
}

void SetInterfaceTest(std::function<bool(Vec2)> test) {
    Service<PointerBoard>().isOverInterface = std::move(test);
}

void SetKeyReachTest(std::function<bool(const Component&)> test) {
    Service<ControlBoard>().reachTest = std::move(test);
}

} // namespace Engine::Input

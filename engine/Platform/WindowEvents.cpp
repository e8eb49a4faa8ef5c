#include "engine/Platform/WindowEvents.h"

#include <SDL.h>

#include "engine/Core/Frame.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"

namespace Engine {

namespace {

constexpr int MouseId = 0;

/// `fraction` runs from the window's top left, as the system has it.
void DeliverPointer(int id, PointerPhase phase, Vec2 fraction) {
    Input::Pointer({id, phase, Vec2(fraction.x, 1 - fraction.y) * Vec2(Screen::Size())});
}

/// The mouse is measured in points, of which a dense display has fewer than pixels.
void DeliverMouse(PointerPhase phase, Vec2Int point, SDL_Window& window) {
    Vec2Int points;
    SDL_GetWindowSize(&window, &points.x, &points.y);
    DeliverPointer(MouseId, phase, (Vec2(point) + 0.5f) / Vec2(glm::max(points, 1)));
}

void DeliverTouch(PointerPhase phase, const SDL_TouchFingerEvent& touch) {
    // A touch pad reports its fingers too, but they are not on the screen.
    if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    DeliverPointer(MouseId + 1 + static_cast<int>(touch.fingerId & 0xffffff), phase, {touch.x, touch.y});
}

} // namespace

void DeliverEvent(const SDL_Event& event, SDL_Window& window) {
    switch (event.type) {
    case SDL_QUIT: return Frame::RequestQuit();
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.repeat) return;
        return Input::SetKey(SDL_GetScancodeName(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return;
        return DeliverMouse(event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                            {event.button.x, event.button.y}, window);
    case SDL_MOUSEMOTION: return DeliverMouse(PointerPhase::Move, {event.motion.x, event.motion.y}, window);
    case SDL_MOUSEWHEEL: return Input::Scroll({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_FINGERDOWN: return DeliverTouch(PointerPhase::Down, event.tfinger);
    case SDL_FINGERMOTION: return DeliverTouch(PointerPhase::Move, event.tfinger);
    case SDL_FINGERUP: return DeliverTouch(PointerPhase::Up, event.tfinger);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Frame::OnFocus().InvokeGuarded(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Frame::OnFocus().InvokeGuarded(false);
        return;
    default: return;
    }
}

} // namespace Engine

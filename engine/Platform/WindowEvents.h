#pragma once

union SDL_Event;
struct SDL_Window;

namespace Engine {

/// Passes one event of the system on to the engine: keys, the mouse as a finger, touches, the wheel, focus and quit.
void DeliverEvent(const SDL_Event& event, SDL_Window& window);

} // namespace Engine

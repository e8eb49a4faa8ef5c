#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Math/Vectors.h"

struct SDL_Window;

namespace Engine {

struct WindowSettings {
    std::string title;
    Vec2Int size{1280, 720};
    bool fullscreen = false;
    bool offscreen = false; ///< Only there to draw pictures with; it needs no display.
};

/// The window and its graphics context. Make it before the `Runtime`, which draws with it until its very end.
class Window {
public:
    /// Throws `std::runtime_error`, with a sentence for the player, when there is no display or no usable context.
    explicit Window(const WindowSettings& settings);

    /// Gives the running engine a device to draw and compute with, and unless it is offscreen, the screen's size.
    void Attach();

    /// Runs and shows frames until the game asks to quit, the window is closed, or the process is told to end.
    void Run();

    /// Runs one frame of so many seconds and shows it, for a player that keeps a clock of its own.
    void Step(double seconds);

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    void FollowScreen();
    void Present();

    bool offscreen;
    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

/// Reads a size such as "1280x720". None when it is not one, or is more than a device can draw.
std::optional<Vec2Int> ParseWindowSize(std::string_view text);

} // namespace Engine

/*
 * Opens an SDL window with an OpenGL ES context and drives the frame loop on it. Construction
 * brings up video, then the window, then the context. Run repeats events, screen state, frame and
 * wait until a signal or a quit request ends it, presenting from the render phase. Step does one
 * such round with a time given by the caller, presents directly and doesn't wait.
 */
#include "engine/Platform/Window.h"

#include <charconv>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <thread>

#include <SDL.h>

#include "engine/Core/Frame.h"
#include "engine/Core/HeapPolicy.h"
#include "engine/Core/Log.h"
#include "engine/Core/Service.h"
#include "engine/Platform/WindowEvents.h"
#include "engine/Render/Gl/GlDevice.h"
#include "engine/Render/Screen.h"

namespace Engine {

namespace {

using FrameClock = std::chrono::steady_clock;

constexpr Vec2Int SmallestWindow{320, 180};

// Set from a signal handler, which may do little more than write to a variable of this type. Run
// reads it once per frame.
volatile std::sig_atomic_t toldToEnd = 0;

[[noreturn]] void FailToOpen(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({}).", what, SDL_GetError()));
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0); // the scene is drawn into targets of its own

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (settings.offscreen) flags |= SDL_WINDOW_HIDDEN;
    return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.size.x,
                            settings.size.y, flags);
}

/// When the next frame is due. One that is late is not made up for.
FrameClock::time_point NextFrameTime(FrameClock::time_point last) {
    // At 50 frames a second the period is 20 ms. If the last frame was due at 100 ms, the next is
    // due at 120 ms when it is now 105, but at once when it is already 130, so lost frames don't
    // pile up. A rate of 0 or less means no wait.
    const int rate = Screen::TargetFrameRate();
    const FrameClock::duration period =
        rate > 0 ? FrameClock::duration(std::chrono::seconds(1)) / rate : FrameClock::duration();
    return std::max(last + period, FrameClock::now());
}

} // namespace

Window::Video::Video(bool offscreen) {
    if (!HeapPolicy::IsSet()) Log::Error("The heap's policy was not set as the program started.");
    // Hints go before the initialisation that reads them. This one leaves SIGINT and SIGTERM to
    // the handlers that the Window constructor installs.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // With this and the next hint SDL makes no mouse events out of touches nor touches out of
    // mouse events, so one gesture doesn't arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (offscreen) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("There is no display to open a window on");

    // With no display SDL quietly falls back to drawing nowhere, which nobody who starts a game wants.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by hint is accepted. Without the hint, this name means that SDL
    // fell back to it.
    if (driver == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // The destructor won't run after a throw from here, so the subsystem is shut down first.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("There is no display to open a window on.");
    }
}

Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const WindowSettings& settings)
    : offscreen(settings.offscreen),
      video(offscreen),
      window(OpenWindow(settings), &SDL_DestroyWindow),
      context(window ? SDL_GL_CreateContext(window.get()) : nullptr, &SDL_GL_DeleteContext) {
    // A window that failed to open leaves the context null as well, so this one test covers both.
    if (!context) FailToOpen("The game needs OpenGL ES 3.1, which this machine's graphics driver does not offer");
    SDL_SetWindowMinimumSize(window.get(), SmallestWindow.x, SmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
    if (offscreen) return;
    // An offscreen window returns before this and leaves the process's signal handling as it was.
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { toldToEnd = 1; });
}

void Window::Attach() {
    // The device needs a current context, so it is asked for once the constructor has made one.
    Service<GlDevice>();
    if (!offscreen) FollowScreen();
}

void Window::Run() {
    Attach();
    // Kept in a variable so that the same delegate can be removed after the loop. It captures this
    // window and mustn't outlive it in the phase.
    const Delegate<> present(nullptr, [this] { Present(); });
    Frame::On(Phase::Render).Add(present);

    FrameClock::time_point last = FrameClock::now();
    FrameClock::time_point due = last;
    while (!toldToEnd && !Frame::IsQuitRequested()) {
        // Events come before FollowScreen, so a resize among them already counts for this frame.
        for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, *window);
        FollowScreen();
        const FrameClock::time_point now = FrameClock::now();
        // Passes the seconds since the previous frame began. The first frame gets almost 0.
        Frame::Run(std::chrono::duration<double>(now - std::exchange(last, now)).count());
        std::this_thread::sleep_until(due = NextFrameTime(due));
    }
    Frame::On(Phase::Render).Remove(present);
}

void Window::Step(double seconds) {
    for (SDL_Event event; SDL_PollEvent(&event);) DeliverEvent(event, *window);
    FollowScreen();
    Frame::Run(seconds);
    Present();
}

void Window::FollowScreen() {
    Vec2Int pixels;
    // Asks for the size in pixels, which on a high-density display is larger than the window's own
    // size.
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    if (pixels != Screen::Size()) Screen::SetSize(pixels);
    Screen::MaySleep() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
}

void Window::Present() {
    // A minimised window shows nothing, so drawing and swapping are skipped while the frame itself
    // still runs.
    if (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) return;
    Service<GlDevice>().DrawFrame();
    SDL_GL_SwapWindow(window.get());
}

std::optional<Vec2Int> ParseWindowSize(std::string_view text) {
    const auto side = [](std::string_view digits) {
        int value = 0;
        // The digits must be used up to the end, so "12a" gives 0. Empty text and a number too
        // large for int leave the value at 0, which the last line rejects along with negative
        // sides.
        const bool whole = std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end();
        return whole && value <= 2 * Picture::MaxSide ? value : 0;
    };
    // Splits at the first "x": "1280x720" gives 1280 by 720, while in "800x600x2" the second side
    // is "600x2" and fails.
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) return {};
    const Vec2Int size(side(text.substr(0, cross)), side(text.substr(cross + 1)));
    return size.x > 0 && size.y > 0 ? std::optional(size) : std::nullopt;
}

} // namespace Engine

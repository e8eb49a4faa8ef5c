#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Math/Vectors.h"

namespace Autoplay {

/// One sitting at the game: the engine on a virtual clock, a finger for its screens, and what is measured on the way.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    /// With an empty `screenshotFolder` nothing is drawn.
    Session(const Engine::RuntimeSettings& settings, std::filesystem::path screenshotFolder);
    ~Session();

    /// Has each frame drawn at the screen's size and read back, so that its cost counts in the frame times.
    void DrawEveryFrame();

    /// Plays at this quality level once the game has picked its own.
    void ForceQuality(int level) { forcedQuality = level; }

    void Step();
    void Wait(float seconds);

    /// Taps the widget whose path ends so, if a finger can reach it now.
    bool TryTap(std::string_view path);
    /// Presses at `from` and slides the finger to `to` over a few frames before lifting it.
    void Drag(Engine::Vec2 from, Engine::Vec2 to);
    void Screenshot(std::string_view subject);

    int Frames() const { return frames; }
    int Errors() const { return errors; }

    /// The real milliseconds of each frame since the last call.
    std::vector<float> TakeFrameTimes();

private:
    std::filesystem::path screenshotFolder;
    Engine::Log::Sink previousSink;
    std::optional<Engine::Runtime> runtime;
    std::vector<float> frameTimes;
    int frames = 0;
    int errors = 0;
    int screenshots = 0;
    bool drawing = false;
    std::optional<int> forcedQuality;
};

} // namespace Autoplay

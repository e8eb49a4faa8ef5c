#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas/RectTransform.h"
#include "engine/Core/Log.h"
#include "engine/Core/Runtime.h"
#include "engine/Math/Vectors.h"
#include "engine/Platform/Window.h"

namespace Autoplay {

/// One sitting at the game: the engine on a virtual clock, a finger for its screens, and what is measured on the way.
class Session {
public:
    static constexpr int FramesPerSecond = 60;

    /// With an empty `screenshotFolder` nothing is drawn.
    Session(const Engine::RuntimeSettings& settings, std::filesystem::path screenshotFolder);
    /// Sits at an engine that is already running, and draws nothing.
    Session();
    ~Session();

    /// Has each frame drawn at the screen's size and read back, so that its cost counts in the frame times.
    void DrawEveryFrame();

    /// Shows every frame in `window`, which outlives the session, as the game does.
    void ShowIn(Engine::Window& window) { shownIn = &window; }

    /// Plays at this quality level once the game has picked its own.
    void ForceQuality(int level) { forcedQuality = level; }

    void Step();
    void Wait(float seconds);

    /// Taps a widget whose path ends so, the first that a finger can reach now.
    bool TryTap(std::string_view path);
    /// Whether a finger on the widget's middle would land on it, or on something in it, that answers.
    static bool IsTouchable(const Engine::RectTransform& widget);
    /// Taps that widget's middle, if it is touchable.
    bool TryTap(const Engine::RectTransform& widget);
    /// Reads the dialog over every screen and, where it tells what became of the save, takes it in with its OK, as
    /// a player would; false when no such notice is shown. A question is left to whoever asked it.
    bool AnswerSaveNotice();
    /// Whatever is there: a touch down, held for `frames`, and up.
    void TapAt(Engine::Vec2 point, int frames = 1);
    /// Presses at `from` and slides the finger to `to` in so many frames, then holds it still for a while, so that
    /// what it dragged does not fly on, before lifting it.
    void Drag(Engine::Vec2 from, Engine::Vec2 to, int steps = 12, float holdSeconds = 0);
    void Screenshot(std::string_view subject);

    /// An error logged in the game's own words for this term, in the language shown, is one that a player can cause,
    /// such as asking for an online service while offline: it is counted apart from the others.
    void ExpectError(std::string term) { expectedTerms.push_back(std::move(term)); }

    int Frames() const { return frames; }
    int Errors() const { return errors; }
    int ExpectedErrors() const { return expectedErrors; }

    /// The real milliseconds of each frame since the last call.
    std::vector<float> TakeFrameTimes();

private:
    /// Counts the errors, and prints them with the frame.
    void ListenToTheLog();

    std::filesystem::path screenshotFolder;
    Engine::Log::Sink previousSink;
    std::optional<Engine::Runtime> runtime;
    std::vector<float> frameTimes;
    int frames = 0;
    int errors = 0;
    int expectedErrors = 0;
    std::vector<std::string> expectedTerms;
    int screenshots = 0;
    bool drawing = false;
    Engine::Window* shownIn = nullptr;
    std::optional<int> forcedQuality;
};

} // namespace Autoplay

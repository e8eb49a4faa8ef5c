/*
 * Runs the game in fixed steps of a sixtieth of a second and plays the part of one finger on its
 * screen. Waits, taps and drags all come down to Step, which times and counts each frame. A touch
 * is sent first and a Step follows, so that the game has a frame in which to answer it. Meanwhile
 * a log sink that points back at the session sorts the errors into expected and unexpected ones.
 */
#include "tools/autoplay/Session.h"

#include <algorithm>
#include <chrono>

#include "engine/Canvas/Pointer/PointerRouter.h"
#include "engine/Content/Content.h"
#include "engine/Core/Frame.h"
#include "engine/Core/Time.h"
#include "engine/Input/Input.h"
#include "engine/Render/Graphics.h"
#include "engine/Text/Localization.h"
#include "framework/Variables/Variables.h"
#include "tests/support/Screenshot.h"
#include "tests/support/Touch.h"

namespace Autoplay {

using namespace Engine;

Session::Session(const RuntimeSettings& settings, std::filesystem::path folder) : screenshotFolder(std::move(folder)) {
    runtime.emplace(settings);
    Time::SetDeviceUtc(Testing::Sandbox::StartUtc);
    if (!screenshotFolder.empty()) {
        std::filesystem::create_directories(screenshotFolder);
        Testing::AttachDevice(); // The game picks its graphics quality by the device that it boots with.
    }
    ListenToTheLog();
}

Session::Session() {
    ListenToTheLog();
}

void Session::ListenToTheLog() {
    previousSink = Log::SetSink([this](LogLevel level, std::string_view line, const Object* context) {
        if (level != LogLevel::Error) return;
        // Translated anew for each error, so a change of language is followed. The whole line has
        // to match, not just a part of it.
        const bool isExpected = std::ranges::any_of(
            expectedTerms, [&](const std::string& term) { return Localization::Translate(term) == line; });
        ++(isExpected ? expectedErrors : errors);
        const std::string about = context ? fmt::format(" [{}]", context->ToString()) : "";
        fmt::print(stderr, "frame {}{}: {}{}\n", frames, isExpected ? ", as expected" : "", line, about);
    });
}

namespace {

/// The game sets the level when it boots, from the device; this one is set over it.
void KeepQuality(int level) {
    auto& chosen = Content::Get<Velmora::IntegerVariable>("settings/graphics/level");
    // A value below 0 is left alone, and an equal one is not set again.
    if (chosen.Value() >= 0 && chosen.Value() != level) chosen.SetValue(level);
}

/// Whether the text is one of the save's notices, in the language shown, whatever it names.
bool IsSaveNotice(std::string_view text) {
    for (const auto& [term, english] : Content::Get<TermTable>("terms/english/saving").terms) {
        const std::string shown = Localization::Translate(term);
        // Only the text before the first placeholder can be compared, as the rest varies. Without
        // a brace, find gives npos and the whole text is taken. A term that begins with a
        // placeholder leaves nothing, which every text would start with, so it is skipped.
        const std::string_view fixed = std::string_view(shown).substr(0, shown.find('{'));
        if (!fixed.empty() && text.starts_with(fixed)) return true;
    }
    return false;
}

} // namespace

Session::~Session() {
    // The engine goes first, while the sink still listens, so errors from its shutdown are counted
    // too. The sink holds a pointer to this session and has to be replaced before the members are
    // gone.
    runtime.reset();
    Log::SetSink(std::move(previousSink));
}

void Session::DrawEveryFrame() {
    Testing::AttachDevice();
    drawing = true;
}

void Session::Step() {
    // Done before the clock starts, so that it stays out of the frame's time.
    if (forcedQuality) KeepQuality(*forcedQuality);
    const auto start = std::chrono::steady_clock::now();
    if (shownIn) {
        shownIn->Step(1.0 / FramesPerSecond);
    } else {
        Frame::Run(1.0 / FramesPerSecond);
    }
    if (drawing) Graphics::Capture();
    frameTimes.push_back(std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - start).count());
    ++frames;
}

void Session::Wait(float seconds) {
    // Rounded to whole frames: 0.5 seconds are 30 steps, and zero or less are none.
    for (int left = RoundToInt(seconds * FramesPerSecond); left > 0; --left) Step();
}

bool Session::TryTap(std::string_view path) {
    // Stops at the first widget that takes the tap, so one call taps one widget at most.
    return std::ranges::any_of(Testing::FindWidgets(path),
                               [&](const RectTransform* widget) { return TryTap(*widget); });
}

bool Session::IsTouchable(const RectTransform& widget) {
    const WidgetHit hit = HitTest(widget.ScreenRect().Center());
    return hit.widget && hit.interactable && hit.widget->GetTransform().IsChildOf(widget);
}

bool Session::AnswerSaveNotice() {
    const std::vector<RectTransform*> ok = Testing::FindWidgets("confirmation/Window/Buttons/Yes");
    // With no such button, or more than one, it is unclear what would be answered, so nothing is
    // tapped.
    if (ok.size() != 1 || !IsTouchable(*ok.front())) return false;
    const std::string notice = Testing::TextOf("confirmation/Window/Body/Scroll/Message");
    if (!IsSaveNotice(notice)) return false;
    fmt::print(stderr, "frame {}: the save's notice is taken in: {}\n", frames, notice);
    return TryTap(*ok.front());
}

bool Session::TryTap(const RectTransform& widget) {
    if (!IsTouchable(widget)) return false;
    TapAt(widget.ScreenRect().Center());
    return true;
}

// The default of 1 costs two frames, one with the finger down and one after it lifts. The
// parameter hides the session's own frame counter here.
void Session::TapAt(Vec2 point, int frames) {
    Input::Pointer({0, PointerPhase::Down, point});
    for (int held = 0; held < frames; ++held) Step();
    Input::Pointer({0, PointerPhase::Up, point});
    Step();
}

void Session::Drag(Vec2 from, Vec2 to, int steps, float holdSeconds) {
    Input::Pointer({0, PointerPhase::Down, from});
    Step();
    for (int step = 1; step <= steps; ++step) {
        // With 12 steps the third is a quarter of the way, and the last lands on the end point
        // itself.
        Input::Pointer({0, PointerPhase::Move, Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps))});
        Step();
    }
    Wait(holdSeconds);
    Input::Pointer({0, PointerPhase::Up, to});
    Step();
}

void Session::Screenshot(std::string_view subject) {
    if (screenshotFolder.empty()) return;
    Testing::Screenshot().SavePng(screenshotFolder / fmt::format("{:03}_{}.png", ++screenshots, subject));
}

std::vector<float> Session::TakeFrameTimes() {
    return std::exchange(frameTimes, {});
}

} // namespace Autoplay

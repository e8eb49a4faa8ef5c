/*
 * Feeds the game random taps, drags, key presses and pauses, drawn from one seeded generator. Play
 * repeats Act until its frames are used up; each act advances the game through Step, which also
 * keeps the tally and stops at the last frame. On request, a signal handler prints the frame and
 * the seed when the process crashes. It reads them from file-wide variables, since a handler
 * receives only the signal's number.
 */
#include "tools/autoplay/Monkey.h"

#include <unistd.h>

#include <array>
#include <csignal>
#include <optional>

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Content/Content.h"
#include "engine/Core/LiveList.h"
#include "engine/Core/Object.h"
#include "engine/Input/Input.h"
#include "engine/Render/Screen.h"
#include "engine/Scene/Scene.h"
#include "game/GamePlay/Missions/RunData.h"
#include "tests/support/Touch.h"
#include "tools/autoplay/Report.h"

namespace Autoplay {

using namespace Engine;

namespace {

constexpr int FramesBetweenSnapshots = 10 * Session::FramesPerSecond;

/// Every key that the game reads, and a few that it does not.
constexpr std::array Keys{"W", "A", "S", "D", "Up", "Down",   "Left",   "Right", "J", "K", "Space",
                          "H", "L", "1", "2", "3",  "Escape", "Return", "Tab",   "Q", "E", "F1"};

/// Where a touch would land on something that answers it.
std::vector<Vec2> TouchablePoints() {
    // Brings pending layout up to date first, so that the rectangles read below are the current
    // ones.
    Layout::RebuildDirty();
    std::vector<Vec2> points;
    Running<Canvas>().ForEach([&](Canvas& canvas) {
        // A root canvas reaches the nested ones through its children, so visiting those as well
        // would list their widgets twice.
        if (!canvas.IsRoot()) return;
        for (const RectTransform* rect : canvas.GetComponentsInChildren<RectTransform>()) {
            if (Session::IsTouchable(*rect)) points.push_back(rect->ScreenRect().Center());
        }
    });
    return points;
}

/// What a fatal signal needs to say how to play up to it again.
const Session* faultySession = nullptr;
std::uint64_t faultySeed = 0;

/// Only what is safe in a signal handler: no allocation and no locks.
void WriteText(std::string_view text) {
    // The result is kept only to quiet the warning about ignoring it; a handler could do nothing
    // about a failed write.
    [[maybe_unused]] const auto written = write(STDERR_FILENO, text.data(), text.size());
}

void WriteNumber(std::uint64_t number) {
    // The largest 64-bit number has 20 digits, so 24 are enough.
    char digits[24];
    std::size_t start = sizeof digits;
    do {
        // Fills the buffer from its end, lowest digit first: 205 puts down 5, 0 and 2 and reads
        // correctly from start. The loop runs at least once, so 0 prints as a digit.
        digits[--start] = static_cast<char>('0' + number % 10);
        number /= 10;
    } while (number > 0);
    WriteText({digits + start, sizeof digits - start});
}

void TellFault(int signal) {
    WriteText("The monkey met a fatal signal at frame ");
    WriteNumber(static_cast<std::uint64_t>(faultySession->Frames()));
    WriteText(" of seed ");
    WriteNumber(faultySeed);
    WriteText(".\n");
    // With the default action back in place, raising the signal again ends the process by that
    // same signal, so whoever started it still sees the crash.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

bool IsInMission() {
    return Content::Get<Quorvane2::RunData>("profile/run").IsCombat();
}

} // namespace

// The error is announced before the first scene loads, so it is expected from the start.
Monkey::Monkey(Session& sitting, std::uint64_t seedOfDice) : session(sitting), seed(seedOfDice), dice(seedOfDice) {
    // Offline, the online account's screens refuse with this, as they should.
    session.ExpectError("PLEASE_CHECK_YOUR_NETWORK_SETTINGS_OR_TRY_A_DIFFER");
    Scenes::Load(Content::Get<SceneAsset>("scenes/first"));
}

void Monkey::Play(int frames) {
    lastFrame = session.Frames() + frames;
    while (session.Frames() < lastFrame) Act();
    // Leaves no key or finger held down for whatever uses the session next.
    Input::ReleaseAll();
}

void Monkey::ReportFatalSignals() const {
    // The handler reads the session through this pointer, so it must outlive any signal that may
    // come. A later call from another monkey replaces both values.
    faultySession = &session;
    faultySeed = seed;
    for (const int fatal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(fatal, TellFault);
}

void Monkey::Act() {
    // Out of 100 rolls, 45 go to taps, 15 to drags, 28 to keys, 4 to going back and 8 to idling.
    const int roll = Between(0, 99);
    if (roll < 45) return Tap();
    if (roll < 60) return Drag();
    if (roll < 88) return PressKey(Keys[Between(0, static_cast<int>(Keys.size()) - 1)], Between(1, 45));
    if (roll < 92) {
        // Counts only these deliberate ones; PressKey adds them to the keys as well, and an Escape
        // drawn from Keys is no back.
        ++tally.backs;
        return PressKey("Escape", 2);
    }
    Idle(Between(1, 90));
}

void Monkey::Tap() {
    const std::vector<Vec2> targets = TouchablePoints();
    // Only a tap looks for targets, so the count runs on through drags, keys and pauses until a
    // tap finds one.
    untouchable = targets.empty() ? untouchable : 0;
    const auto pick = [&] {
        // Seven picks in ten hit a known target. The rest, and all of them when there is none,
        // land anywhere on the screen.
        return !targets.empty() && Chance(0.7) ? targets[Between(0, static_cast<int>(targets.size()) - 1)] : AnyPoint();
    };
    const Vec2 point = pick();
    // Now and then a second finger at the same time, or a second tap before the first has been answered.
    const std::optional<Vec2> other = Chance(0.1) ? std::optional(pick()) : std::nullopt;
    const int taps = Chance(0.15) ? 2 : 1;
    for (int tap = 0; tap < taps; ++tap) {
        ++tally.taps;
        Input::Pointer({0, PointerPhase::Down, point});
        if (other) Input::Pointer({1, PointerPhase::Down, *other});
        for (int held = Between(1, 8); held > 0; --held) Step();
        Input::Pointer({0, PointerPhase::Up, point});
        if (other) Input::Pointer({1, PointerPhase::Up, *other});
        Step();
    }
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    // Half the way to a second point on the screen, so the drag also ends on it: from (100, 100)
    // towards (500, 300) it ends at (300, 200).
    const Vec2 by = (AnyPoint() - from) * 0.5f;
    const int frames = Between(3, 30);
    ++tally.drags;
    Input::Pointer({0, PointerPhase::Down, from});
    Step();
    for (int frame = 1; frame <= frames; ++frame) {
        Input::Pointer({0, PointerPhase::Move, from + by * static_cast<float>(frame) / static_cast<float>(frames)});
        Step();
    }
    Input::Pointer({0, PointerPhase::Up, from + by});
    Step();
}

void Monkey::PressKey(const std::string& key, int frames) {
    ++tally.keys;
    Input::SetKey(key, true);
    for (; frames > 0; --frames) Step();
    Input::SetKey(key, false);
    // One more frame lets the game see the key up before the next act may press it again.
    Step();
}

void Monkey::Idle(int frames) {
    for (; frames > 0; --frames) Step();
}

void Monkey::Step() {
    // An act under way at the last frame runs to its end without advancing the game, so Play never
    // exceeds its frames.
    if (session.Frames() >= lastFrame) return;
    session.Step();
    if (session.Frames() % FramesBetweenSnapshots == 0) session.Screenshot("monkey");
    const bool isInMission = IsInMission();
    // Counts the change into a mission, not the frames spent there.
    tally.missions += isInMission && !std::exchange(wasInMission, isInMission);
    // Needed besides the exchange, which is skipped outside a mission.
    wasInMission = isInMission;
    tally.longestUntouchable = std::max(tally.longestUntouchable, ++untouchable);
}

Vec2 Monkey::AnyPoint() {
    const Vec2Int size = Screen::Size();
    // Braces evaluate from left to right, so x is drawn before y and a seed gives the same points.
    return {std::uniform_real_distribution<float>(0, static_cast<float>(size.x))(dice),
            std::uniform_real_distribution<float>(0, static_cast<float>(size.y))(dice)};
}

// Both ends are included, so an index range must end at size - 1.
int Monkey::Between(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(dice);
}

bool Monkey::Chance(double probability) {
    return std::bernoulli_distribution(probability)(dice);
}

// Frames and errors are those of the whole session, not of the last Play.
std::string Monkey::ToJson() const {
    return fmt::format(
        R"({{"monkey_seed": {}, "frames": {}, "taps": {}, "drags": {}, "keys": {}, "backs": {}, "missions": {}, )"
        R"("longest_untouchable_frames": {}, "errors": {}, "expected_errors": {}, "live_objects": {}, "rss_mb": {:.1f}}})",
        seed, session.Frames(), tally.taps, tally.drags, tally.keys, tally.backs, tally.missions,
        tally.longestUntouchable, session.Errors(), session.ExpectedErrors(), Lifetime::LiveObjects(), PeakMegabytes());
}

} // namespace Autoplay

#pragma once

#include <cstdint>
#include <random>
#include <string>

#include "tools/autoplay/Session.h"

namespace Autoplay {

/// Taps, drags and presses keys at random on whatever the game shows, through the same input as a player's. It
/// favours what would answer a touch, and now and then goes back, so that no screen keeps it for long.
class Monkey {
public:
    struct Tally {
        int taps = 0;
        int drags = 0;
        int keys = 0;
        int backs = 0;
        int missions = 0;           ///< Entered.
        int longestUntouchable = 0; ///< The most frames in a row in which nothing answered a touch.
    };

    /// Starts the game.
    Monkey(Session& sitting, std::uint64_t seed);

    void Play(int frames);

    /// Has a fatal signal say at which frame of which seed it came, before the process ends as it would have.
    void ReportFatalSignals() const;
    const Tally& Counts() const { return tally; }
    std::string ToJson() const;

private:
    /// Does one thing, over as many frames as it takes.
    void Act();
    void Tap();
    void Drag();
    void PressKey(const std::string& key, int frames);
    void Idle(int frames);
    void Step();

    Engine::Vec2 AnyPoint();
    int Between(int low, int high);
    bool Chance(double probability);

    Session& session;
    std::uint64_t seed;
    std::mt19937_64 dice;
    Tally tally;
    int lastFrame = 0;
    int untouchable = 0;
    bool wasInMission = false;
};

} // namespace Autoplay

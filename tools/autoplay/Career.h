#pragma once

#include <functional>

#include "tools/autoplay/Campaign.h"
#include "tools/autoplay/Outfitter.h"

namespace Autoplay {

/// The campaign from an empty save, as a new player would go through it: the lessons as they come, stronger gear and
/// talents between missions, the next mission from the map at the threat that it offers, and a replay of the one
/// before when a mission is lost.
class Career {
public:
    struct Outcome {
        int runs = 0;
        int won = 0;
        int lost = 0;
        bool isFinished = false; ///< The last mission of the campaign was won.
    };

    /// Starts the game.
    explicit Career(Session& sitting);

    /// Until the last mission of the campaign is won, or for `mostRuns`. Each mission's report goes to `told`.
    Outcome PlayThrough(int mostRuns, int difficulty, const std::function<void(const Report&)>& told);

    /// For what a sitting does besides the missions.
    Campaign& GetCampaign() { return campaign; }

    /// The hero's level and the power of what is worn, as the home screen shows them.
    static int HeroLevel();
    static int GearPower();

private:
    MissionChoice Next(int difficulty) const;

    Session& session;
    Campaign campaign;
    Outfitter outfitter;
    int lastLost = -1; ///< The mission that was lost last, until it is won.
    bool isRetrying = false;
};

/// The index of the last mission that opens at its first threat; those after it are gauntlets for the finished hero.
int LastCampaignMission();

} // namespace Autoplay

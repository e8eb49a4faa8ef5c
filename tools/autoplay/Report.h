#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Autoplay {

enum class Result { Won, Lost, Stuck };

/// How one mission went. Counts are from the lifting of its curtain; errors also cover the way there.
struct Report {
    int mission = 0;
    int threat = 0;
    Result result = Result::Stuck;
    int kills = 0;
    int deaths = 0;
    float lowestHp = std::numeric_limits<float>::infinity(); ///< The hero's, over the mission.
    int errors = 0;
    float loadMs = 0; ///< What the frames cost from asking for the mission until it is played.
    std::vector<float> frameMs;
    std::uint64_t stateHash = 0xcbf29ce484222325;

    /// Folds a value of the game's state into the hash.
    void Hash(float value);

    /// One line, with the process's live objects and peak memory as they are now.
    std::string ToJson() const;
};

/// The most memory that the process has held, in megabytes.
double PeakMegabytes();

} // namespace Autoplay

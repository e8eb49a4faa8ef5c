#pragma once

#include <functional>
#include <string>

#include "tools/autoplay/Report.h"
#include "tools/autoplay/Session.h"

namespace Autoplay {

struct MissionChoice {
    int index = 0;
    int threat = 0;
    int difficulty = 0;
};

/// Finds its way through the screens to a mission, has the pilot play it, and goes home again.
class Campaign {
public:
    /// Starts the game.
    explicit Campaign(Session& sitting);

    /// Throws for a mission that does not exist.
    Report Play(const MissionChoice& choice);

private:
    bool Enter(const MissionChoice& choice);
    bool ChooseOnMap(const MissionChoice& choice);
    std::string RevealOnMap(std::string pin);
    Result PlayToTheEnd(Report& report);
    bool GoHome(std::string_view button);

    /// Both give up after a while, and say what they waited for.
    bool Await(std::string_view what, const std::function<bool()>& done);
    bool Tap(std::string_view path);
    void SkipLesson();

    Session& session;
    int errorsReported = 0;
};

} // namespace Autoplay

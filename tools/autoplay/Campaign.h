#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tools/autoplay/Report.h"
#include "tools/autoplay/Session.h"

namespace Autoplay {

struct MissionChoice {
    int index = 0;
    std::optional<int> threat; ///< None takes the one that the map offers.
    int difficulty = 0;
};

/// Finds its way through the screens to a mission, has the pilot play it, and goes home again.
class Campaign {
public:
    /// Starts the game.
    explicit Campaign(Session& sitting);

    /// Throws for a mission that does not exist.
    Report Play(const MissionChoice& choice);

    /// Goes into a mission, stands where it begins for `seconds`, and leaves it for home by the pause menu; a hero who
    /// falls there gives up instead. False when it never gets home.
    bool Visit(const MissionChoice& choice, float seconds);

    /// From the home screen: claims every quest that is done, and back.
    bool ClaimQuests();

    /// From the home screen: opens the map, looks at it for `seconds`, and closes it.
    bool LookAtMap(float seconds);

    /// Once a room is being played: whether it is the home base.
    bool IsAtHome();

    /// Does what each lesson points at, where it would otherwise tap beside it.
    void FollowLessons() { followsLessons = true; }
    /// Plays as a new player would: follows the lessons, and walks to each marker holding J.
    void PlayAsLearner() {
        followsLessons = true;
        isLearner = true;
    }
    /// Until no lesson shades the screen; false when one is still there after a while.
    bool FinishLessons();

private:
    bool Enter(const MissionChoice& choice);
    bool ChooseOnMap(const MissionChoice& choice);
    std::string RevealOnMap(std::string pin);
    Result PlayToTheEnd(Report& report);
    bool GoHome(std::string_view button);

    /// Both give up after a while, and say what they waited for.
    bool Await(std::string_view what, const std::function<bool()>& done);
    bool Tap(std::string_view path);
    void AnswerLesson();
    void SkipLesson();

    Session& session;
    int errorsReported = 0;
    bool followsLessons = false;
    bool isLearner = false;
    std::vector<const void*> litTargets; ///< What the lesson under way points at.
    int glancesAtLesson = 0;
};

} // namespace Autoplay

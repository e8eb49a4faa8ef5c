#pragma once

#include <string>
#include <vector>

namespace Viewer {

/// Binds what the game's loader binds before it opens a scene, and loads the player's profile: a new one, kept nowhere.
void PrepareGame();

/// Plays the mission among the named scenes once its room is set up, as the run loop does but without the intro: the
/// hero stands at the start, the first enemies come and the barriers that the mission raises at once are up. Then waits
/// as long as the curtain takes to lift. Does nothing when none of them is a mission.
void PlayMission(const std::vector<std::string>& names);

} // namespace Viewer

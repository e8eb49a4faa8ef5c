#include <fstream>
#include <sstream>

#include "engine/Core/Device.h"
#include "tests/support/EngineTest.h"

namespace {

using testing::Contains;

/// A shipped file as it stands, for a case to change.
std::string Shipped(const std::string& path) {
    std::ifstream file(Engine::Device::FindContentFolder() / path);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Each file that a designer touches when adding a mission, as a case leaves it; the rest ships as it is.
struct MissionEdit {
    std::string mission; ///< The new mission's own file, if any.
    std::string profile, map, minimap, trials;
    std::vector<std::string> mistakes;
};

class MissionListsTest : public Testing::EngineTest {};

// The map presses the pin at a mission's index and the minimap shows the level at it: a list that falls out of step
// shows another mission, which nothing else reveals.
TEST_F(MissionListsTest, EveryListByMissionFollowsTheProfilesList) {
    const std::string ambush =
        "config:\n  base: missions/kit/config\n  id: ambush\n  missionIndex: 11\n"
        "  missionName: MISSION_1\n  missionRequiredIndex: 10\n  missionScene: missions/mission_1\n";
    const std::string profile = Shipped("profile/missions.yaml");
    const std::string listed =
        Replaced(profile, "missions/trials/second]", "missions/trials/second, missions/ambush/config]");
    const std::string map = Shipped("ui/home/map.yaml");
    const std::string minimap = Shipped("ui/hud/minimap.yaml");
    const std::string trials = Shipped("missions/trials.yaml");
    const std::string follow = " must follow the missions of profile/missions one for one: at ";
    const std::string followLevels = " must follow the mission levels of profile/missions one for one: at ";
    const MissionEdit cases[] = {
        {ambush,
         listed,
         map,
         minimap,
         trials,
         {"ui/home/map.yaml:8: missionButtons" + follow + "11 it has nothing, where that has 'missions/ambush/config'",
          "ui/hud/minimap.yaml:9: mapSpriteList" + followLevels +
              "11 it has nothing, where that has 'missions/mission_1/level'",
          "ui/hud/minimap.yaml:21: litMapSpriteList" + followLevels +
              "11 it has nothing, where that has 'missions/mission_1/level'"}},
        // Its pin, without its place in the profile's list.
        {ambush,
         profile,
         Replaced(
             Replaced(map, "~Trial2]", "~Trial2, ~Ambush]"), "    Safe:",
             "            Ambush: {base: place, with: {mission: missions/ambush/config, name: MISSION_1}}\n    Safe:"),
         minimap,
         trials,
         {"ui/home/map.yaml:8: missionButtons" + follow +
          "11 it has 'missions/ambush/config', where that has nothing"}},
        {"",
         profile,
         Replaced(map, "~Mission1, ~Mission2", "~Mission2, ~Mission1"),
         minimap,
         trials,
         {"ui/home/map.yaml:8: missionButtons" + follow +
              "1 it has 'missions/mission_2/config', where that has 'missions/mission_1/config'",
          "ui/home/map.yaml:8: missionButtons" + follow +
              "2 it has 'missions/mission_1/config', where that has 'missions/mission_2/config'"}},
        {"",
         profile,
         map,
         Replaced(minimap, "level: missions/mission_3/level}", "level: missions/mission_2/level}"),
         trials,
         {"ui/hud/minimap.yaml:13: mapSpriteList" + followLevels +
          "3 it has 'missions/mission_2/level', where that has 'missions/mission_3/level'"}},
        {"",
         profile,
         map,
         minimap,
         Replaced(trials, "missionIndex: 10, missionName: MISSION_TRIAL_2, missionRequiredIndex: 9",
                  "missionIndex: 10, missionName: MISSION_TRIAL_2, missionRequiredIndex: 11"),
         {"missions/trials.yaml:4: missionRequiredIndex names mission 11, which is not another of the 11 of "
          "profile/missions"}},
    };
    for (const MissionEdit& edit : cases) {
        Load(edit.mission, "missions/ambush.yaml");
        Load(edit.profile, "profile/missions.yaml");
        Load(edit.map, "ui/home/map.yaml");
        Load(edit.minimap, "ui/hud/minimap.yaml");
        Load(edit.trials, "missions/trials.yaml");
        EXPECT_THAT(Engine::Content::Check(), testing::UnorderedElementsAreArray(edit.mistakes)) << edit.mistakes[0];
    }
}

} // namespace

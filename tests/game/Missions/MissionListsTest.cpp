#include <algorithm>

#include "tests/support/EngineTest.h"
#include "tests/support/ShippedContent.h"

namespace {

using testing::Contains;
using Testing::LineOf;
using Testing::Replaced;
using Testing::Shipped;

/// How many missions the profile lists, so that a case's mission comes after however many there are.
int CountMissions(const std::string& profile) {
    const std::size_t from = profile.find("missionConfigData: ["), to = profile.find(']', from);
    EXPECT_NE(to, std::string::npos) << "the profile's list of missions";
    return to == std::string::npos
               ? 0
               : 1 + static_cast<int>(std::count(profile.begin() + from, profile.begin() + to, ','));
}

/// The line of `text` that starts with `key`, with the number after `field` on it replaced.
std::string WithNumber(const std::string& text, const std::string& key, const std::string& field, int number) {
    const std::size_t line = text.find("\n" + key) + 1, end = text.find('\n', line);
    const std::size_t at = text.find(field + ": ", line) + field.size() + 2;
    EXPECT_LT(at, end) << key << " has no " << field;
    return text.substr(0, at) + std::to_string(number) + text.substr(text.find_first_not_of("0123456789", at));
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
    const std::string profile = Shipped("profile/missions.yaml");
    const std::string map = Shipped("ui/home/map.yaml");
    const std::string minimap = Shipped("ui/hud/minimap.yaml");
    const std::string trials = Shipped("missions/trials.yaml");
    // A mission after all that ship, named so that no shipped one can be it.
    const std::string next = std::to_string(CountMissions(profile));
    const std::string added =
        "config:\n  base: missions/kit/config\n  id: lists_case\n  missionIndex: " + next +
        "\n  missionName: MISSION_1\n  missionRequiredIndex: 1\n  missionScene: missions/mission_1\n";
    const std::string listed = Replaced(profile, "missions/trials/second]", "missions/trials/second, test/config]");
    const std::string buttons = "ui/home/map.yaml:" + LineOf(map, "missionButtons:") + ": missionButtons";
    const std::string sprites = "ui/hud/minimap.yaml:" + LineOf(minimap, "mapSpriteList:") + ": mapSpriteList";
    const std::string litSprites = "ui/hud/minimap.yaml:" + LineOf(minimap, "litMapSpriteList:") + ": litMapSpriteList";
    const std::string follow = " must follow the missions of profile/missions one for one: at ";
    const std::string followLevels = " must follow the mission levels of profile/missions one for one: at ";
    const MissionEdit cases[] = {
        {added,
         listed,
         map,
         minimap,
         trials,
         {buttons + follow + next + " it has nothing, where that has 'test/config'",
          sprites + followLevels + next + " it has nothing, where that has 'missions/mission_1/level'",
          litSprites + followLevels + next + " it has nothing, where that has 'missions/mission_1/level'"}},
        // Its pin, without its place in the profile's list.
        {added,
         profile,
         Replaced(Replaced(map, "~Trial2]", "~Trial2, ~Added]"), "    Safe:",
                  "            Added: {base: place, with: {mission: test/config, name: MISSION_1}}\n    Safe:"),
         minimap,
         trials,
         {buttons + follow + next + " it has 'test/config', where that has nothing",
          "test.yaml:1: the mission 'test/config' is in no list, so the map has no pin for it and it is never played: "
          "add it to missionConfigData (profile/missions.yaml:" +
              LineOf(profile, "missionConfigData:") + ")"}},
        {"",
         profile,
         Replaced(map, "~Mission1, ~Mission2", "~Mission2, ~Mission1"),
         minimap,
         trials,
         {buttons + follow +
          "1 it has 'missions/mission_2/config', where that has 'missions/mission_1/config' (and one item after it)"}},
        // A pin left out of the list: each later one falls out of step, and the first that does is named.
        {"",
         profile,
         Replaced(map, "~Mission1, ~Mission2", "~Mission1"),
         minimap,
         trials,
         {buttons + follow + "2 it has 'missions/mission_3/config', where that has 'missions/mission_2/config' (and " +
          std::to_string(CountMissions(profile) - 3) + " items after it)"}},
        {"",
         profile,
         map,
         Replaced(minimap, "level: missions/mission_3/level}", "level: missions/mission_2/level}"),
         trials,
         {"ui/hud/minimap.yaml:" + LineOf(minimap, "level: missions/mission_3/level}") + ": mapSpriteList" +
          followLevels + "3 it has 'missions/mission_2/level', where that has 'missions/mission_3/level'"}},
        {"",
         profile,
         map,
         minimap,
         WithNumber(trials, "second:", "missionRequiredIndex", CountMissions(profile)),
         {"missions/trials.yaml:" + LineOf(trials, "second: {") + ": missionRequiredIndex names mission " + next +
          ", which is not another of the " + next + " of profile/missions"}},
    };
    for (const MissionEdit& edit : cases) {
        Load(edit.mission);
        Load(edit.profile, "profile/missions.yaml");
        Load(edit.map, "ui/home/map.yaml");
        Load(edit.minimap, "ui/hud/minimap.yaml");
        Load(edit.trials, "missions/trials.yaml");
        EXPECT_THAT(Engine::Content::Check(), testing::UnorderedElementsAreArray(edit.mistakes)) << edit.mistakes[0];
    }
}

} // namespace

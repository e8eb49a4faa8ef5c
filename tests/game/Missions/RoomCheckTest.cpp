/*
 * Runs the content check over small missions that each break one rule of a room, next to a few
 * sound ones, and compares what it reports. No mission is started: Load takes the generated YAML
 * and Mistakes returns the complaints. A rule added to the check needs a row here that breaks it
 * and nothing else.
 */
#include "tests/game/Missions/SmallMission.h"
#include "tests/support/EngineTest.h"

namespace {

class RoomCheckTest : public Testing::EngineTest {};

TEST_F(RoomCheckTest, RejectsWhatWouldMakeAMissionUnwinnable) {
    // Shared by several rows, which change only the zone foes or its listing, so the difference
    // between a sound row and a rejected one is a single setting.
    const std::string kill = "\n    Level/Mission/Kill: {base: missions/kit/kill_task, with: {enemies: foes}}";
    const struct {
        // The first three go to SmallMission, and mistake is a part of the expected message. Left
        // empty, it says that the mission must pass.
        std::string with, children, entries, mistake;
    } cases[] = {
        {"tasks: ./Kill, zones: foes", kill, "foes: {base: own_zone}", ""},
        {"tasks: []", "", "", "at least one task"},
        {"tasks: ./Kill", kill, "foes: {base: own_zone}", "among the room's zoneConfigs"},
        {"tasks: ./Kill, zones: foes", kill, "foes: {base: zone}", "nothing else may spawn it"},
        {"tasks: ./Kill, zones: foes", kill, "foes: {base: own_zone, threatLevel: 1}", "a zone for threat 0"},
        {"tasks: ./Last, zones: [a, b]", "", "a: {base: zone}\nb: {base: own_zone, threatLevel: 2}",
         "zone 0 has no natural enemies"},
        {"tasks: ./Last, zones: a", "\n    Level/Room: {Room: {autoSpawnEnemmies: false}}", "a: {base: zone}",
         "first visit only"},
        {"tasks: ./Clear, zones: a", "\n    Level/Mission/Clear: {base: missions/kit/clear_task, with: {zone: 1}}",
         "a: {base: zone, zoneIndex: 1}", "nothing spawns zone 1"},
        {"tasks: ./Last", "\n    Level/Room: {DropPlaceholder: remove}", "", "DropPlaceholder"},
        {"tasks: ./Prize",
         "\n    Level/Mission/Prize: {base: missions/kit/reach_task, with: {at: A}, ReachDestinationTask: "
         "{rewardChestConfig: chest}}",
         "chest: {base: loot/chests/config, id: prize}", "Manual chest"},
        {"tasks: ./Mend",
         "\n    Level/Room/Bridge: {base: objects/crossings/broken_bridge, with: {used: used}, position: [0, 0, 14]}"
         "\n    Level/Mission/Mend: {base: missions/kit/interact_task, with: {things: ~Bridge}}",
         "used: {type: Identity}", ""},
        {"tasks: ./Last", "\n    Level/Room/Start: remove", "", "SpawnPosition for the Player"},
        {"tasks: ./Last", "\n    Level/Room/Start: {position: [0, 0, 16]}", "", "off the navigation mesh"},
        {"tasks: ./Far",
         "\n    Level/Mission/Far: {base: missions/kit/reach_task, with: {at: A}, position: [0, 0, 20]}", "",
         "off the navigation mesh"},
        {"tasks: ./Last, zones: a", "", "a: {base: zone, circleShape: {position: [30, 0, 0]}}",
         "off the navigation mesh"},
        // The same zone stands in a sub-map that a gate leads to.
        {"tasks: ./Last, zones: a",
         "\n    Level/Room/In: {base: objects/gates/dungeon_entrance, with: {scene: cellar, entrance: way_in}}",
         "a: {base: zone, circleShape: {position: [30, 0, 0]}}\nway_in: {type: Identity}\n"
         "cellar: {type: Scene, children: {Cellar: {position: [30, 0, 0], Terrain: levels/arena/level}}}",
         ""},
    };
    for (const auto& [with, children, entries, mistake] : cases) {
        Load(Testing::SmallMission(with, children, entries));
        // Without this branch the empty text would be found in any message, and a sound mission
        // with one complaint would pass.
        if (mistake.empty()) {
            EXPECT_THAT(Mistakes(), testing::IsEmpty());
        } else {
            // Exactly one complaint is allowed, so a row fails as well when its fault sets off a
            // second rule.
            EXPECT_THAT(Mistakes(), testing::ElementsAre(testing::HasSubstr(mistake)));
        }
    }
}

} // namespace

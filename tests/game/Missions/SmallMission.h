#pragma once

#include <string>

namespace Testing {

/// The content of the mission "test/config" in the arena, whose marks are @ and A to D.
/// `children` are lines of its scene's, indented by four; `entries` may inherit from `zone` and `own_zone`.
inline std::string SmallMission(const std::string& with, const std::string& children, const std::string& entries = "") {
    return R"(
config: {base: missions/kit/config, id: small, missionIndex: 9, missionScene: scene}
zone:
  abstract: true
  base: missions/kit/zone
  with: {level: levels/arena/level, at: B, radius: 1}
  enemyDatas: {enemyConfig: enemies/raider/config, baseCount: 2}
own_zone: {abstract: true, base: zone, zoneType: Quest}
scene:
  base: missions/kit/mission
  with: {level: levels/arena/level, text: OK, )" +
           with + R"(}
  children:
    Level/Mission/Last: {base: missions/kit/reach_task, with: {at: D, radius: 1}})" +
           children + "\n" + entries;
}

} // namespace Testing

#pragma once

#include <string>

#include <fmt/format.h>

#include "tests/support/Arena.h"
#include "tests/support/GameTest.h"

namespace Testing {

/// Plays a small mission whose only task is never done. Its floor spans 18 x 16 m around the origin, a band of other
/// ground runs across it from z = -2 to 2, and the hero starts at (0, 0, -5).
class YardTest : public GameTest {
protected:
    struct Yard {
        std::string objects; ///< Children of the room, as the inside of a YAML flow map.
        std::string entries; ///< More of the content file.
        char band = '.';     ///< Characters of the shared legend, as is the next.
        char farSide = '.';
        std::string buffs = "[]";
    };

    void Build(const Yard& yard) {
        Load(fmt::format(R"(
config: {{base: missions/kit/config, id: yard, missionIndex: 1, missionName: MISSION_1, missionScene: scene, missionBuffs: {4}}}
scene:
  base: missions/kit/mission
  with: {{level: level, tasks: [./Wait]}}
  children:
    Level/Mission/Wait: {{base: missions/kit/signal_task, with: {{text: TASK_TAKE_STONES, signal: never}}}}
    Level/Room/Objects: {{children: {{ {0} }}}}
never: {{type: Identity}}
level:
  type: LevelAsset
  theme: themes/glade
  grid: |
    %%%%%%%%%%%
    %{3}%
    %{3}%
    %{3}%
    %{2}%
    %{2}%
    %.........%
    %....@....%
    %.........%
    ###########
{1})",
                         yard.objects, yard.entries, std::string(9, yard.band), std::string(9, yard.farSide),
                         yard.buffs));
    }

    void Play(const Yard& yard) {
        Build(yard);
        BootToHome();
        StartMission("test/config");
        StepSeconds(1);
    }

    void StandAt(const Engine::Vec3& position) {
        Hero().Warp(position);
        Step(2);
    }

    /// Taps the attack button there, which takes up what is on offer.
    void UseFrom(const Engine::Vec3& position) {
        StandAt(position);
        Arena::Press("attack");
        Step();
        Arena::Release("attack");
        Step();
    }
};

} // namespace Testing

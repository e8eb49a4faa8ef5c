#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Skills/Special/StaffChargeSkill.h"

namespace Autoplay {

/// Plays the hero for one frame at a time, with the stick and the buttons alone: it fights what is near, opens chests
/// on the way, and otherwise walks to where the task points.
class Pilot {
public:
    void Play(Quorvane2::Player& hero, const std::vector<Quorvane2::AIEnemy*>& enemies,
              const std::vector<Engine::Vec3>& goals);

    /// Plays as one who is learning: walks to where the task points, holding J all the while (but for a frame each
    /// second), and once there goes for the nearest foe in sight.
    void Learn(Quorvane2::Player& hero, const std::vector<Quorvane2::AIEnemy*>& enemies,
               const std::vector<Engine::Vec3>& goals);

    /// Takes its hands off the controls.
    void Rest();

private:
    void Decide(Quorvane2::Player& hero, const std::vector<Quorvane2::AIEnemy*>& enemies,
                const std::vector<Engine::Vec3>& goals);
    void LetGo();
    void EndCharge();
    void Fight(Quorvane2::Player& hero, const Quorvane2::AIEnemy& enemy);
    /// Holds the attack until the staff's zone is fully charged, then lets go.
    void Cast(Quorvane2::Player& hero, const Quorvane2::AIEnemy& enemy, const Quorvane2::StaffChargeSkill& staff);
    /// Uses every artifact worn that is ready.
    void UseArtifacts(const Quorvane2::Player& hero);
    /// Walks `distance` away from the foe; false where a wall or the water stands in the way.
    bool StepBack(const Quorvane2::Player& hero, const Quorvane2::AIEnemy& enemy, float distance);
    bool Dodge(const Quorvane2::Player& hero, const std::vector<Quorvane2::AIEnemy*>& enemies);
    /// False where walking gets no nearer to the goal.
    bool WalkTo(const Quorvane2::Player& hero, const Engine::Vec3& goal);
    void Steer(const Quorvane2::Player& hero, const Engine::Vec3& direction);

    /// Called in every frame, it presses the button a few times a second.
    void Mash(const std::string& control);

    /// The way it has chosen, kept for a while: planned afresh in every frame, it can dither between two equal ways
    /// round a rock, since the hero answers the stick a frame late.
    struct Route {
        Engine::Vec3 goal;
        std::vector<Engine::Vec3> corners;
        std::size_t next = 0;
        int plannedOn = 0;
    };

    /// The corner to head for, planning again when the goal has moved or the plan is old.
    std::optional<Engine::Vec3> NextCorner(const Engine::Vec3& here, const Engine::Vec3& goal);

    std::vector<std::string> held;
    Route route;
    int chargedFrames = 0; ///< How long the attack has been held for a charge; 0 when it is not.
    bool isCharging = false;
    bool isHoldingAttackKey = false;
    int frame = 0;
};

} // namespace Autoplay

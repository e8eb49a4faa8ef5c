#pragma once

#include <string>
#include <vector>

#include "game/Actor/Enemy/AIEnemy.h"
#include "game/Actor/Player/Player.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionConfigData.h"
#include "game/GamePlay/Missions/MissionManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/Room.h"
#include "game/GamePlay/Run/RunMonitor.h"
#include "tests/support/Sandbox.h"

namespace Testing {

/// Plays the shipped game in a sandbox, from the first scene on and through the real loader.
/// Whatever waits for something throws when that does not come.
class Playthrough {
public:
    explicit Playthrough(Sandbox& engine) : sandbox(engine) {}

    /// Starts the game, and waits until its first room is being played: a new player's is the opening mission.
    void Boot();

    /// The same for a player who has won the opening mission.
    void BootToHome();

    /// Starts a mission as the mission panel does, and waits until it is being played.
    void StartMission(const std::string& config, int threat = 0);

    /// Until the loop is playing that mission and the curtain has lifted.
    void WaitForRoom(const std::string& config);

    /// Does the tasks by force: puts the hero where each points, uses what is there, and slays whatever is alive. Ends
    /// when the mission has been completed, which is a second before the victory screen, or when the task of index
    /// `until` has begun.
    void FinishTasks(int until = -1);
    /// One frame's worth of that.
    void ForceCurrentTask();

    /// Leaves the mission as the victory screen does, and waits for the home base.
    void LeaveVictorious();

    /// The mark of the level's grid.
    void WarpHeroTo(const std::string& mark);
    void Slay(Quorvane2::Actor& actor);
    void SlayEnemies();
    std::vector<Quorvane2::AIEnemy*> LivingEnemies() const;

    Quorvane2::RunMonitor& Monitor() const { return Only<Quorvane2::RunMonitor>(); }
    Quorvane2::Player& Hero() const { return Only<Quorvane2::Player>(); }
    Quorvane2::Room& CurrentRoom() const { return Only<Quorvane2::Room>(); }
    Quorvane2::MissionManager& Mission() const { return Only<Quorvane2::MissionManager>(); }
    Quorvane2::RunData& CurrentRun() const { return sandbox.Get<Quorvane2::RunData>("profile/run"); }
    Quorvane2::PlayPersistentDataSO& PlayerProfile() const {
        return sandbox.Get<Quorvane2::PlayPersistentDataSO>("profile/player");
    }

    /// The first of that class in the loaded scenes. Throws when there is none.
    template <class T>
    static T& Only() {
        return *Engine::Ref<T>(Engine::FindObjectOfType<T>());
    }

private:
    void WaitUntilPlaying();
    void Await(const std::string& what, const std::function<bool()>& done, double seconds = 60);

    Sandbox& sandbox;
};

} // namespace Testing

/*
 * Drives the game for a test by stepping the sandbox until a condition holds. The waits here run
 * through Await, which counts simulated rather than real seconds and throws when they are used up.
 * The accessors look up live objects in the loaded scenes at each call, so a boot or a started
 * mission has to come before whatever needs the hero, the room or the mission.
 */
#include "tests/support/Playthrough.h"

#include <stdexcept>

#include "engine/Level/AtMark.h"
#include "engine/Level/Terrain.h"
#include "game/GamePlay/Interactables/InteractableManager.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Rewards/RewardData.h"

namespace Testing {

using namespace Quorvane2;

void Playthrough::Boot() {
    sandbox.LoadScene("scenes/first");
    WaitUntilPlaying();
}

void Playthrough::BootToHome() {
    // The win is saved before the first scene loads, so that the starting game already finds it.
    MissionConfigData& opening = sandbox.Get<MissionConfigData>("missions/opening/config");
    opening.Value()->completedStates[0] = true;
    opening.Save(true);
    Boot();
}

void Playthrough::StartMission(const std::string& config, int threat) {
    MissionConfigData& mission = sandbox.Get<MissionConfigData>(config);
    RunData& run = CurrentRun();
    run.selectedThreat = threat;
    run.startHeroPower = PlayerProfile().GetHeroPower();
    // The difficulty is whatever the run already holds. A threat completed at that difficulty
    // brings no first-clear reward.
    run.firstClearReward = mission.IsThreatCompleted(threat, run.selectedDifficulty)
                               ? nullptr
                               : PlayerProfile().GetMissionConfigManager().FirstTimeReward();
    run.SetupMissionConfig(&mission);
    Monitor().Play();
    WaitUntilPlaying();
}

void Playthrough::WaitForRoom(const std::string& config) {
    // Compares addresses, so the run must point to the very config object that the content returns
    // for this name.
    Await(config, [&] { return CurrentRun().MissionConfig() == &sandbox.Get<MissionConfigData>(config); });
    WaitUntilPlaying();
}

void Playthrough::WaitUntilPlaying() {
    constexpr double CurtainSeconds = 0.6;
    Await("a room to be played", [] {
        // Looked up anew at each check, with null allowed, because no monitor may exist while a
        // scene loads; Monitor() would throw then.
        const RunMonitor* monitor = FindObjectOfType<RunMonitor>();
        return monitor && monitor->IsPlaying();
    });
    sandbox.StepSeconds(CurtainSeconds);
}

void Playthrough::FinishTasks(int until) {
    Await("the last task of " + Scenes::Active().Name(), [this, until] {
        // Tested before anything is forced, so the task of index `until` is left untouched. A
        // negative `until` leaves completion as the only end.
        if (Mission().IsCompleted() || (until >= 0 && Mission().CurrentTask().Index() >= until)) return true;
        ForceCurrentTask();
        return false;
    });
}

void Playthrough::ForceCurrentTask() {
    // A task without focus points leaves the hero where he stands.
    const std::vector<Vec3> goals = Mission().CurrentTask().GetFocusPoints();
    // One whom the game is walking, into a gate say, is left to arrive.
    if (!goals.empty() && !Hero().IsAutoMoving()) Hero().Warp(goals.front());
    sandbox.Get<InteractableManager>("heroes/controls/interactables").TriggerLatest();
    SlayEnemies();
}

void Playthrough::LeaveVictorious() {
    // 1.1 seconds are 66 frames, a little more than the second between completion and the victory
    // screen.
    sandbox.StepSeconds(1.1);
    CurrentRoom().SetIsClear(true);
    WaitForRoom("missions/home/config");
}

void Playthrough::WarpHeroTo(const std::string& mark) {
    Hero().Warp(AtMark::FindIn(*Only<Terrain>().GetLevel(), mark).value());
}

void Playthrough::Slay(Actor& actor) {
    actor.InstantDead({});
}

void Playthrough::SlayEnemies() {
    // Goes through a list gathered beforehand, so a death cannot change the sequence being walked.
    for (AIEnemy* enemy : LivingEnemies()) Slay(*enemy);
}

std::vector<AIEnemy*> Playthrough::LivingEnemies() const {
    std::vector<AIEnemy*> enemies = FindObjectsOfType<AIEnemy>();
    std::erase_if(enemies, [](const AIEnemy* enemy) { return !enemy->Alive(); });
    return enemies;
}

void Playthrough::Await(const std::string& what, const std::function<bool()>& done, double seconds) {
    if (!sandbox.StepUntil(done, seconds)) throw std::runtime_error("waited in vain for " + what);
}

} // namespace Testing

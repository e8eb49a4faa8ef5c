/*
 * Plays the campaign mission by mission on top of Campaign and Outfitter. PlayThrough alternates
 * between strengthening the hero at home and playing what Next picks, and the result of each run
 * sets lastLost and isRetrying, from which Next makes its following choice.
 */
#include "tools/autoplay/Career.h"

#include <stdexcept>

#include "engine/Content/Content.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"

namespace Autoplay {

using namespace Quorvane2;

namespace {

PlayPersistentDataSO& Profile() {
    return Content::Get<PlayPersistentDataSO>("profile/player");
}

// Searches by the mission's own index, which need not be its place in the list. Null when there is
// none.
const MissionConfigData* Mission(int index) {
    for (const Ref<MissionConfigData>& mission : Profile().GetMissionConfigManager().Missions()) {
        if (mission->MissionIndex() == index) return mission.Get();
    }
    return nullptr;
}

} // namespace

int LastCampaignMission() {
    int last = -1;
    for (const Ref<MissionConfigData>& mission : Profile().GetMissionConfigManager().Missions()) {
        // Takes the highest index, so the order of the list does not matter.
        if (mission->GetFirstPlayableThreat() == 0) last = std::max(last, mission->MissionIndex());
    }
    if (last < 0) throw std::runtime_error("No mission opens at its first threat.");
    return last;
}

Career::Career(Session& sitting) : session(sitting), campaign(sitting), outfitter(sitting) {
    campaign.FollowLessons();
}

Career::Outcome Career::PlayThrough(int mostRuns, int difficulty, const std::function<void(const Report&)>& told) {
    const int last = LastCampaignMission();
    Outcome outcome;
    while (outcome.runs < mostRuns && !outcome.isFinished) {
        // A save that opens inside a mission skips this and plays that mission first. Lessons are
        // finished before the outfitter starts tapping, since their shade lies over the screen.
        if (campaign.IsAtHome()) {
            campaign.FinishLessons();
            outfitter.Strengthen();
        }
        const MissionChoice choice = Next(difficulty);
        const Report report = campaign.Play(choice);
        told(report);
        ++outcome.runs;
        // A stuck run counts in runs, but neither as won nor as lost.
        if (report.result == Result::Stuck) break;
        if (report.result == Result::Won) {
            ++outcome.won;
            outcome.isFinished = choice.index == last;
            // Winning the easier replay leaves lastLost alone. After a loss in mission 3, mission
            // 2 is played, and then 3 again.
            if (choice.index == lastLost) lastLost = -1;
        } else {
            ++outcome.lost;
            lastLost = choice.index;
        }
        isRetrying = report.result == Result::Lost;
    }
    return outcome;
}

MissionChoice Career::Next(int difficulty) const {
    // Right after a loss, an earlier mission at its easiest threat brings loot and levels; then the lost one again.
    if (isRetrying && lastLost > 0) return {lastLost - 1, 0, difficulty};
    // One that was won before is only a replay, at its easiest threat too.
    if (lastLost >= 0) {
        const MissionConfigData* lost = Mission(lastLost);
        // A mission not yet won keeps the threat that the map offers.
        return {lastLost, lost && lost->CompletedOne() ? std::optional(0) : std::nullopt, difficulty};
    }
    const int last = LastCampaignMission();
    for (int index = 0; index <= last; ++index) {
        const MissionConfigData* mission = Mission(index);
        if (mission && !mission->CompletedOne()) return {index, {}, difficulty};
    }
    // With all of them won, the last is played again, and winning it finishes the career.
    return {last, {}, difficulty};
}

int Career::HeroLevel() {
    return Profile().CharacterClassLevel();
}

int Career::GearPower() {
    return Profile().GetHeroPower();
}

} // namespace Autoplay

/*
 * Turns the seconds since the stored last-active time into gold and adds it to a pending bonus.
 * Launch and resume both end in `Collect`, which banks the reward and then restarts the count from
 * now. `TryTriggerBonus` raises the popup event but leaves the bonus standing until `ResetBonus`.
 */
#include "framework/Offlines/OfflineReward.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Times/TimeUtils.h"

namespace Velmora::inline Offlines {

ENGINE_TYPE(OfflineReward, BaseSO) {
    FIELD(adventureLevel).Required();
    FIELD(lastTimeActive).Required();
    FIELD(minOfflineTime);
    FIELD(maxOfflineTime).AtLeast(0);
    FIELD(goldFactor);
    FIELD(showOfflinePopupEvent).Required();
    METHOD(CheckLaunchingBonus);
    METHOD(CheckResumeBonus);
    METHOD(TryTriggerBonus);
    METHOD(ResetBonus);
}

ShortDouble OfflineReward::GetBonus() const {
    if (lastTimeActive->Value() <= 0) {
        Nestrel::Log("This is first time play, no offline reward");
        return 0;
    }
    const double elapsed = TimeUtils::CurrentSeconds() - lastTimeActive->Value();
    if (elapsed < minOfflineTime) {
        Nestrel::LogFormat("OfflineTime: {0} < {1}, no offline reward", elapsed, minOfflineTime);
        return 0;
    }
    // With a maximum of 7200, a factor of 0.5 and level 3, 10000 seconds away count as 7200 and
    // pay 10800.
    const double counted = std::min<double>(elapsed, maxOfflineTime);
    const double reward = counted * goldFactor * adventureLevel->Value();
    Nestrel::LogFormat("OfflineTime: {0}, offline reward: {1:0.#}", counted, reward);
    return RoundHalfEven(reward);
}

void OfflineReward::Collect() {
    // The reward must be taken before the time is overwritten, or the absence would measure about
    // zero.
    bonus = bonus + GetBonus();
    lastTimeActive->SetValue(TimeUtils::CurrentSeconds());
}

void OfflineReward::TryTriggerBonus() {
    if (bonus > 0) showOfflinePopupEvent->Raise();
}

} // namespace Velmora::inline Offlines

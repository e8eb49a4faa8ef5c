#pragma once

#include "framework/Variables/Variables.h"

namespace Velmora::inline Offlines {

/// Pays for time away from the game, as the trusted clock measures it.
class OfflineReward : public BaseSO {
public:
    /// What has been collected and not yet handed over. It is not saved.
    ShortDouble Bonus() const { return bonus; }

    /// The reward for the absence up to now. Changes nothing.
    ShortDouble GetBonus() const;

    void CheckLaunchingBonus() { Collect(); }
    void CheckResumeBonus() { Collect(); }

    /// Asks for the popup, if there is anything to hand over.
    void TryTriggerBonus();
    void ResetBonus() { bonus = 0; }

    void OnAssetLoaded() override { ResetBonus(); }

private:
    DESCRIBED(OfflineReward);

    void Collect();

    Ref<IntegerVariable> adventureLevel;
    Ref<DoubleVariable> lastTimeActive; ///< 0 or less for never.
    float minOfflineTime = 0;           ///< Seconds. A shorter absence gives nothing.
    float maxOfflineTime = 0;           ///< Seconds. A longer one counts as this long.
    float goldFactor = 0;               ///< For each second and level.
    Ref<Event> showOfflinePopupEvent;
    ShortDouble bonus;
};

} // namespace Velmora::inline Offlines

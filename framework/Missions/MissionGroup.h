#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "framework/Missions/Mission.h"

namespace Velmora::inline Missions {

/// Missions that start over together, each UTC day or each Monday.
class MissionGroup : public BaseSO {
public:
    enum class ResetType { None, Daily, Weekly };

    void Initialize() override { CheckReset(); }
    void ListenEvents() override;
    void StopListenEvents() override;
    void Tick() override;

    /// The day of the last check.
    int LastTimeReset() const;
    void SetLastTimeReset(std::int64_t day);

    /// Seconds until the next reset, as of the last tick.
    double RemainTime() const { return remainTime; }

    void CheckReset();
    void UpdateRemainTime();
    void ResetValue();

    Signal<> OnChangedEvent;

private:
    DESCRIBED(MissionGroup);

    void OnEventChanged() { OnChangedEvent.Invoke(); }

    Ref<ShortDoubleVariable> currency;
    ResetType resetType = ResetType::None;
    std::vector<Ref<Mission>> missions;
    double remainTime = 0;
};

/// Drives its groups for as long as the application runs.
class MissionLauncher : public BaseMono {
public:
    MissionLauncher() { tick = true; }

    void Initialize() override;
    void ListenEvents() override { ForEachGroup(&MissionGroup::ListenEvents); }
    void StopListenEvents() override { ForEachGroup(&MissionGroup::StopListenEvents); }
    void Tick() override { ForEachGroup(&MissionGroup::Tick); }

private:
    DESCRIBED(MissionLauncher);

    void ForEachGroup(void (MissionGroup::*step)()) const;

    std::vector<Ref<MissionGroup>> groups;
};

} // namespace Velmora::inline Missions

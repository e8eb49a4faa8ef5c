#pragma once

#include <array>
#include <vector>

#include "framework/Core/Identity.h"
#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/Variables/Variables.h"
#include "game/Events/ActorEvent.h"
#include "game/GamePlay/UnlockableFeature.h"

namespace Engine {
class Sprite;
}
namespace Quorvane2::inline Actors {
class AIConfig;
}

namespace Quorvane2::inline GamePlay {

class DropConfig;

enum class BountyState { Idle, InProgress, Finished };

/// What the bounty's popup in a mission announces.
enum class BountyIngameState { Appear, Finish, Escape };

/// What the save keeps about today's bounty.
struct BountyRecordData : Object {
    int currentTargetIndex = -1;
    int passed = 0; ///< The window that the target and the reward were drawn for.
    int rewardIndex = 0;
    std::vector<bool> completeIndices; ///< By window.
    int missedCount = 0;               ///< Spawn rolls failed in a row.
};

/// A window of the UTC day. Both fields are hours, minutes and seconds.
struct BountyTimeSetting {
    std::array<int, 3> timeInDayFormat{};
    std::array<int, 3> durationFormat{};

    double TimeInDay() const;
    double Duration() const;
};

struct BountyTargetSetting {
    Ref<AIConfig> aiConfig;
    Ref<Sprite> bountyIcon;
};

/// A wanted enemy that may turn up in missions during fixed windows of the day, until it is killed in that window.
class BountyManager : public UnlockableFeature<Ref<BountyRecordData>>, public IEventListener<ActorData> {
public:
    BountyManager() { isSavable = true; }

    Ref<BountyRecordData> CreateCopyInitializeValue() const override { return New<BountyRecordData>(); }

    void Initialize() override;
    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const ActorData& data) override;

    /// Starts a new day's record, and draws a target and a reward for a new window.
    void LoadBounty();
    void ResetBounty();

    /// The first window that has not ended today; 0 when all have.
    int GetTimeSettingIndex() const;
    const BountyTimeSetting& CurrentTimeSettings() const { return _bountyTimeSettings.at(GetTimeSettingIndex()); }

    /// Of that window, today, in seconds of the trusted clock.
    double StartTime() const;
    double EndTime() const { return StartTime() + CurrentTimeSettings().Duration(); }
    double GetTimeRemainingSeconds() const;
    double GetTimeToNextBountyInSeconds() const;

    bool IsInProgress() const;
    bool IsCurrentCompleted() const;
    BountyState GetBountyState() const;
    void CompleteCurrent();

    /// Rolls for one room. Every miss adds the base chance to the next roll.
    bool CanSpawnBountyTarget();

    /// Null while none is chosen.
    const BountyTargetSetting* GetSelectedBountyEnemy() const;
    const Ref<DropConfig>& CurrentRewardData() const;

    /// Holds the target while it is in the room.
    const Ref<Identity>& BountyIdentity() const { return bountyIdentity; }
    void TriggerIdentityEvent() const;

    /// Seconds until a placed target escapes.
    float BountyTime() const { return bountyTime; }

    void Validate(Validation& check) const override;

private:
    DESCRIBED(BountyManager);

    std::vector<BountyTimeSetting> _bountyTimeSettings;
    Ref<IntegerVariable> lastDay;
    std::vector<Ref<DropConfig>> rewardDatas;
    Ref<IdentityEvent> bountyIdentityEvent;
    Ref<ShowPopupEvent> showPopupEvent;
    Ref<ActorEvent> actorEvent;
    std::vector<BountyTargetSetting> bountyTargetsPool;
    Ref<Identity> bountyIdentity;
    float spawnChancePerCheck = 0;
    float bountyTime = 0;
};

} // namespace Quorvane2::inline GamePlay

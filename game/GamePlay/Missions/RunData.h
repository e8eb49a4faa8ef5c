#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Math/Vectors.h"
#include "framework/Variables/BaseVariable.h"
#include "game/GamePlay/Missions/MissionBuffs.h"

namespace Quorvane2::inline GamePlay {

class KeyInteractable;
class MissionConfigData;
class RewardData;

/// What a run starts with, and what was left of it at the last save.
struct SecuredRunData : Object {
    float arrowBundle = 2;
    int remainingLives = 1;
    int remainingAdWatches = 2;

    Ref<SecuredRunData> CreateCopy() const;
};

/// The run in progress. The mission panel and the run loop write it; everything that plays a mission reads it.
class RunData : public BaseVariable<Ref<SecuredRunData>> {
public:
    Ref<SecuredRunData> CreateCopyInitializeValue() const override;

    /// Also starts its buffs afresh. Null for no mission.
    void SetupMissionConfig(MissionConfigData* missionConfigData);
    MissionConfigData* MissionConfig() const { return missionConfig.Get(); }

    /// The mission's index; 0 without one.
    int Mission() const;

    /// There is a mission, and it is not the home base.
    bool IsCombat() const;

    /// Notes in the mission's record that the selected threat has been played.
    void SetFirstPlayMission() const;

    /// Back to full lives, revives and arrows, and no keys.
    void Renew();
    void LoadData();
    void StoreData() const;
    void Save(bool write) override;

    /// The arrows left, in bundles.
    float ArrowBundle() const { return arrowBundle; }
    void SetArrowBundle(float value);
    void ChangeValueArrowBundle(float amount) { SetArrowBundle(arrowBundle + amount); }
    Signal<float> OnArrowBundleChangedEvent;

    /// Null when the mission has none of that type.
    const std::vector<Ref<MissionBuff>>* GetMissionBuffOfType(MissionBuffType type) const;

    /// By type, each with its place among those of its type.
    void IterateMissionBuffs(const std::function<void(MissionBuff&, int)>& action) const;

    int selectedThreat = 0;
    int selectedDifficulty = 0;
    int startHeroPower = 0;
    Vec3 currentCheckPoint;
    std::vector<Ref<KeyInteractable>> keyInteractables;
    bool infiniteLives = false;
    Ref<RewardData> firstClearReward; ///< None when this threat has been completed before.
    int remainingLives = 0;
    int remainingAdWatches = 0;
    int maxAdWatches = 0;

private:
    std::map<MissionBuffType, std::vector<Ref<MissionBuff>>> missionBuffsMap;
    Ref<MissionConfigData> missionConfig;
    float arrowBundle = 0;
};

} // namespace Quorvane2::inline GamePlay

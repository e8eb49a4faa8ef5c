/*
 * Holds the state of a run as working fields beside a record that is saved. LoadData copies the
 * record into the fields and StoreData copies them back, so a changed field reaches the record
 * only through StoreData or Save. Renew swaps in a fresh record and loads it. The mission's buffs
 * are kept here too, grouped by type.
 */
#include "game/GamePlay/Missions/RunData.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"
#include "game/GamePlay/Missions/MissionConfigData.h"

namespace Quorvane2::inline GamePlay {

ENGINE_TYPE(SecuredRunData, Object) {
    FIELD(arrowBundle);
    FIELD(remainingLives);
    FIELD(remainingAdWatches);
    type.Saved("Quorvane2.Mission.SecuredRunData");
}

ENGINE_TYPE(RunData, BaseVariable<Ref<SecuredRunData>>) {}

Ref<SecuredRunData> SecuredRunData::CreateCopy() const {
    return Clone(*this);
}

// Hands out a clone because StoreData writes into the record in place, which would otherwise alter
// the starting values. With no initializeValue the defaults apply: 2 bundles, 1 life and 2 ad
// watches.
Ref<SecuredRunData> RunData::CreateCopyInitializeValue() const {
    return initializeValue ? initializeValue->CreateCopy() : New<SecuredRunData>();
}

void RunData::SetupMissionConfig(MissionConfigData* missionConfigData) {
    missionConfig = missionConfigData;
    // Cleared before the null test, so that setting no mission also drops the buffs of the last
    // one.
    missionBuffsMap.clear();
    if (!missionConfig) return;
    for (const auto& buff : missionConfig->MissionBuffs()) {
        buff->ResetState();
        missionBuffsMap[buff->GetBuffType()].push_back(buff);
    }
}

int RunData::Mission() const {
    return missionConfig ? missionConfig->MissionIndex() : 0;
}

bool RunData::IsCombat() const {
    return missionConfig && !missionConfig->IsBaseConfig();
}

void RunData::SetFirstPlayMission() const {
    if (IsCombat()) missionConfig->SetThreatPlayed(selectedThreat);
}

void RunData::Renew() {
    // Has to come before LoadData, which reads whatever record is current.
    SetValue(CreateCopyInitializeValue());
    LoadData();
}

void RunData::LoadData() {
    const SecuredRunData& saved = *Value();
    arrowBundle = saved.arrowBundle;
    remainingLives = saved.remainingLives;
    remainingAdWatches = saved.remainingAdWatches;
    // Taken from the loaded count: a record with 1 watch left gives a maximum of 1.
    maxAdWatches = remainingAdWatches;
    keyInteractables.clear();
}

void RunData::StoreData() const {
    SecuredRunData& saved = *Value();
    saved.arrowBundle = arrowBundle;
    saved.remainingLives = remainingLives;
    saved.remainingAdWatches = remainingAdWatches;
}

void RunData::Save(bool write) {
    StoreData();
    BaseVariable::Save(write);
}

void RunData::SetArrowBundle(float value) {
    if (Approximately(value, arrowBundle)) return;
    // Assigned before the signal, so a listener that calls ArrowBundle() gets the new value.
    arrowBundle = value;
    OnArrowBundleChangedEvent.Invoke(value);
}

// The pointer leads into the map, so do not keep it across SetupMissionConfig, which clears the
// map.
const std::vector<Ref<MissionBuff>>* RunData::GetMissionBuffOfType(MissionBuffType type) const {
    const auto buffs = missionBuffsMap.find(type);
    return buffs == missionBuffsMap.end() ? nullptr : &buffs->second;
}

// The index restarts for each type: two buffs of one type and one of the next arrive as 0, 1, 0.
void RunData::IterateMissionBuffs(const std::function<void(MissionBuff&, int)>& action) const {
    for (const auto& [type, buffs] : missionBuffsMap) {
        for (int index = 0; index < std::ssize(buffs); ++index) action(*buffs[index], index);
    }
}

} // namespace Quorvane2::inline GamePlay

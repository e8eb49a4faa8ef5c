/*
 * Tracks a mission's progress and its claim in the saved game data, under keys that start with its
 * id. Raised values update the progress until the target is reached, when the mission stops
 * listening. Claiming then pays the reward into the currency.
 */
#include "framework/Missions/Mission.h"

#include <stdexcept>

#include "engine/Reflection/Describe.h"
#include "framework/DataStorage/GameData.h"

namespace Velmora::inline Missions {

ENGINE_ENUM(Mission::Type, SumGreaterOrEqual, GreaterOrEqual, GreaterOrEqualInt);

ENGINE_TYPE(Mission, BaseSO) {
    FIELD(title);
    FIELD(descriptionFormat);
    FIELD(currency).Required();
    FIELD(event).Required();
    FIELD(defaultValue);
    FIELD(targetValue);
    FIELD(type).Named("missionType");
    FIELD(reward);
    METHOD(Claim);
}

ShortDouble Mission::Value() const {
    return GameData::Get(id + "_value", defaultValue);
}

void Mission::SetValue(ShortDouble value) {
    GameData::Set(id + "_value", value);
    OnChangedEvent.Invoke();
}

bool Mission::Claimed() const {
    return GameData::Get(id + "_claimed", false);
}

void Mission::SetClaimed(bool claimed) {
    GameData::Set(id + "_claimed", claimed);
    OnChangedEvent.Invoke();
}

bool Mission::ReachTarget() const {
    switch (type) {
    case Type::SumGreaterOrEqual:
    case Type::GreaterOrEqual: return Value() >= targetValue;
    case Type::GreaterOrEqualInt: return Value().AsInt() >= targetValue.AsInt();
    }
    throw std::out_of_range("unknown kind of mission");
}

void Mission::ListenEvents() {
    inUse = true;
    event->AddListener(this);
}

void Mission::StopListenEvents() {
    inUse = false;
    event->RemoveListener(this);
}

void Mission::OnEventRaised(const ShortDouble& data) {
    if (ReachTarget()) return;
    // With a stored 4 and a raised 3, the summing type stores 7 and the others store 3.
    SetValue(type == Type::SumGreaterOrEqual ? Value() + data : data);
    if (ReachTarget()) event->RemoveListener(this);
}

void Mission::ResetValue() {
    SetValue(defaultValue);
    SetClaimed(false);
    // Reaching the target removed the listener, so a mission still in use has to listen again.
    if (inUse) ListenEvents();
}

void Mission::Claim() {
    if (!Claimable()) return;
    // Recorded before the payment, so whatever reacts to the currency already finds the mission
    // claimed.
    SetClaimed(true);
    currency->SetValue(currency->Value() + ShortDouble(reward));
    GameData::Write();
}

} // namespace Velmora::inline Missions

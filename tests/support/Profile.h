#pragma once

#include <string>

#include "framework/DataStorage/GameData.h"
#include "framework/Events/BaseEvent.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "tests/support/Sandbox.h"

namespace Testing {

/// Loads the shipped profile from the save, as the game does when it starts.
Quorvane2::PlayPersistentDataSO& LoadProfile();

/// A new copy of the equipment of that name, in no inventory.
Engine::Ref<Quorvane2::EquipmentData> MakeItem(const std::string& name, const Quorvane2::EquipmentRoll& roll = {});

/// Sets the trusted clock to so many days after the sandbox's start.
void GoToDay(int day);

/// How many file writes `action` asks for.
std::int64_t WritesOf(const auto& action) {
    const std::int64_t before = Velmora::GameData::GetSaveTime();
    action();
    return Velmora::GameData::GetSaveTime() - before;
}

/// Keeps what a channel raises while it lives.
template <class T>
class Overhearing : public Engine::Object, public Velmora::IEventListener<T> {
public:
    explicit Overhearing(Velmora::BaseEvent<T>& channel) { channel.AddListener(this); }
    void OnEventRaised(const T& payload) override { heard.push_back(payload); }

    std::vector<T> heard;
};

} // namespace Testing

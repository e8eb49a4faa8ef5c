#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/Namespaces.h"

namespace Velmora::inline DataStorageSystem {

/// The save comes first on a full disk: the other files of the data folder stop growing while the save lacks room,
/// and give back what they can when it runs out. Used from the main thread and the store's writer.
class SaveRoom {
public:
    /// Frees what it can; it may be called from any thread.
    using GiveBack = std::function<void()>;

    /// Asked until its owner lets go of it.
    void AddGiver(const std::shared_ptr<GiveBack>& giver);

    /// Asks every giver, once.
    void MakeRoom();

    bool SaveLacksRoom() const { return lacking; }
    void SetSaveLacksRoom(bool value) { lacking = value; }

private:
    std::mutex lock;
    std::vector<std::weak_ptr<GiveBack>> givers;
    std::atomic<bool> lacking = false;
};

} // namespace Velmora::inline DataStorageSystem

/*
 * Keeps a locked list of weakly held callbacks and runs the living ones on request.
 */
#include "framework/DataStorage/SaveRoom.h"

namespace Velmora::inline DataStorageSystem {

void SaveRoom::AddGiver(const std::shared_ptr<GiveBack>& giver) {
    const std::scoped_lock guard(lock);
    std::erase_if(givers, [](const std::weak_ptr<GiveBack>& each) { return each.expired(); });
    givers.push_back(giver);
}

void SaveRoom::MakeRoom() {
    const std::scoped_lock guard(lock);
    for (const std::weak_ptr<GiveBack>& each : givers) {
        // The lock is held during the call, so a giver must not call AddGiver or MakeRoom.
        if (const std::shared_ptr<GiveBack> giver = each.lock()) (*giver)();
    }
}

} // namespace Velmora::inline DataStorageSystem

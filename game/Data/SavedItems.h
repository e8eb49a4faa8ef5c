#pragma once

#include <string>
#include <vector>

#include "engine/Core/Ref.h"
#include "game/Items/ItemTypes.h"

// Items as the save holds them: ids and numbers. Member names and their order are part of the file.

namespace Quorvane2::inline Data {

struct SecuredItemSavableData : Object {
    std::string id; ///< Of the item's template.

    /// A base record with the same id.
    virtual Ref<SecuredItemSavableData> CreateCopy() const;
};

struct SecuredEquipmentSavableData : SecuredItemSavableData {
    SecuredEquipmentSavableData() = default;
    SecuredEquipmentSavableData(std::string id, SlotIndex equipSlot, int rank, int level,
                                std::vector<std::string> passiveIds, int gemSlot, std::vector<std::string> gemIds,
                                std::vector<std::string> uniquePassiveIds, bool isLocked, std::string uniqueId,
                                int specialIndex);

    SlotIndex equipSlot = SlotIndex::None;
    int rank = 0;
    int level = 0;
    std::string uniqueId;
    int gemSlot = 0;
    std::vector<std::string> passiveIds;
    std::vector<std::string> gemIds; ///< A passive's id for each socket, empty where there is no gem.
    std::vector<std::string> uniquePassiveIds;
    bool isLocked = false;
    int specialIndex = 0;
};

struct SecuredGemSavableData : SecuredItemSavableData {
    int stack = 1;
};

/// May have empty places.
using SavedItems = std::vector<Ref<SecuredItemSavableData>>;

/// The profile's own record.
struct SecuredPlayPersistentData : Object {
    SavedItems items;
    SavedItems gemsBag;
    int inventorySlot = 0;
    int inventoryInfinite = 0; ///< Above 0, the inventory has no limit.
    int firstTimePlay = 0;     ///< 1 once the starter gear has been dealt with.
    int totalEquipment = 0;    ///< Unique ids handed out.
    int totalCompletedMission = 0;
    bool isValidateInventory = false; ///< The classes' spare items have moved into the shared inventory.

    /// A new player's record, which keeps only that last flag.
    Ref<SecuredPlayPersistentData> CreateCopy() const;
};

} // namespace Quorvane2::inline Data

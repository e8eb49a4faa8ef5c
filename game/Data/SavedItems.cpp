/*
 * Describes the save records to the reflection system field by field, and builds and copies them.
 * Equipment and gems extend one base record that holds the id, so the profile's two lists can mix
 * them through references to that base. Such a reference may be null, and code that walks the
 * lists has to allow for it.
 */
#include "game/Data/SavedItems.h"

#include "engine/Reflection/Describe.h"
#include "game/Utils/EquipmentUtils.h"

namespace Quorvane2::inline Data {

ENGINE_TYPE(SecuredItemSavableData, Object) {
    FIELD(id);
    type.Saved("Quorvane2.Data.SecuredItemSavableData");
}

ENGINE_TYPE(SecuredEquipmentSavableData, SecuredItemSavableData) {
    FIELD(equipSlot);
    FIELD(rank);
    FIELD(level);
    FIELD(uniqueId);
    FIELD(gemSlot);
    FIELD(passiveIds).SavedAsList();
    FIELD(gemIds).SavedAsList();
    FIELD(uniquePassiveIds).SavedAsList();
    FIELD(isLocked);
    FIELD(specialIndex);
    type.Saved("Quorvane2.Data.SecuredEquipmentSavableData");
}

ENGINE_TYPE(SecuredGemSavableData, SecuredItemSavableData) {
    FIELD(stack);
    type.Saved("Quorvane2.Data.SecuredGemSavableData");
}

ENGINE_TYPE(SecuredPlayPersistentData, Object) {
    FIELD(items);
    FIELD(gemsBag);
    FIELD(inventorySlot);
    FIELD(inventoryInfinite);
    FIELD(firstTimePlay);
    FIELD(totalEquipment);
    FIELD(totalCompletedMission);
    FIELD(isValidateInventory);
    type.Saved("Quorvane2.Data.SecuredPlayPersistentData");
}

// Neither derived record overrides this, so a call on equipment or a gem also yields a plain base
// record, without rank, level or stack.
Ref<SecuredItemSavableData> SecuredItemSavableData::CreateCopy() const {
    auto copy = New<SecuredItemSavableData>();
    copy->id = id;
    return copy;
}

SecuredEquipmentSavableData::SecuredEquipmentSavableData(std::string id, SlotIndex equipSlot, int rank, int level,
                                                         std::vector<std::string> passiveIds, int gemSlot,
                                                         std::vector<std::string> gemIds,
                                                         std::vector<std::string> uniquePassiveIds, bool isLocked,
                                                         std::string uniqueId, int specialIndex)
    : equipSlot(equipSlot),
      rank(rank),
      level(level),
      uniqueId(std::move(uniqueId)),
      gemSlot(gemSlot),
      passiveIds(std::move(passiveIds)),
      gemIds(std::move(gemIds)),
      uniquePassiveIds(std::move(uniquePassiveIds)),
      isLocked(isLocked),
      specialIndex(specialIndex) {
    // The id belongs to the base, and a derived initializer list cannot set it. The prefix tells
    // the member from the parameter of the same name.
    this->id = std::move(id);
}

Ref<SecuredPlayPersistentData> SecuredPlayPersistentData::CreateCopy() const {
    auto fresh = New<SecuredPlayPersistentData>();
    // What is not set here keeps its default: both lists are empty and the counters are 0, so the
    // starter gear counts as not yet dealt with.
    fresh->inventorySlot = EquipmentUtils::DefaultStashSlot;
    fresh->isValidateInventory = isValidateInventory;
    return fresh;
}

} // namespace Quorvane2::inline Data

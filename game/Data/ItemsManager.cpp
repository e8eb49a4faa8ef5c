/*
 * Converts inventory items to saved records and back. A record holds ids and numbers, so loading
 * finds the catalogue's template by id, copies it and writes the saved state onto the copy, not
 * onto the shared template. The runtime type of the record or item picks the gem or the equipment
 * path, and anything else, null included, gives null. An unknown template gives null as well,
 * which LoadAll then leaves out.
 */
#include "game/Data/ItemsManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/Items/EquipmentManager.h"
#include "game/Items/GemGroups.h"

namespace Quorvane2::inline Data {

namespace {

// An empty passive keeps its place as an empty id: {a, null, b} is saved as "a", "", "b".
std::vector<std::string> IdsOf(const Passives& passives) {
    std::vector<std::string> ids;
    for (const auto& passive : passives) ids.push_back(passive ? passive->Id() : "");
    return ids;
}

// Closes the gaps: with x unknown, the ids "a", "", "x", "b" give the passives a and b.
Passives KnownPassives(const std::vector<std::string>& ids, const auto& find) {
    Passives passives;
    for (const std::string& id : ids) {
        if (Passive* passive = id.empty() ? nullptr : find(id)) passives.push_back(passive);
    }
    return passives;
}

} // namespace

ENGINE_TYPE(ItemsManager, BaseSO) {
    FIELD(equipmentManager).Required();
    FIELD(gemGroupManager).Required();
    FIELD(enchantmentManager).Required();
}

ItemList UnwornItems(const ItemList& items) {
    ItemList unworn;
    for (const auto& item : items) {
        const auto* equipment = item.As<EquipmentData>();
        if (!equipment || !equipment->IsEquipped()) unworn.push_back(item);
    }
    return unworn;
}

Ref<ItemData> ItemsManager::ItemSavableToItemData(const SecuredItemSavableData* item, bool isCheckUniqueId) const {
    if (const auto* gem = dynamic_cast<const SecuredGemSavableData*>(item)) return LoadGem(*gem);
    if (const auto* gear = dynamic_cast<const SecuredEquipmentSavableData*>(item)) {
        return LoadEquipment(*gear, isCheckUniqueId);
    }
    return nullptr;
}

// Writes the fields that LoadEquipment and LoadGem read back, so a new saved field has to be added
// on both sides.
Ref<SecuredItemSavableData> ItemsManager::ItemDataToItemSavable(const ItemData* item) {
    if (const auto* gear = dynamic_cast<const EquipmentData*>(item)) {
        return New<SecuredEquipmentSavableData>(
            gear->Id(), gear->GetSlotIndex(), static_cast<int>(gear->Rank()), gear->Level(),
            IdsOf(gear->RuntimePassivesEnchantment()), gear->GemSlot(), IdsOf(gear->RuntimeGemPassives()),
            IdsOf(gear->UniquePassives()), gear->IsLocked(), gear->UniqueId(), gear->SpecialIndex());
    }
    if (const auto* gem = dynamic_cast<const GemData*>(item)) {
        const auto record = New<SecuredGemSavableData>();
        record->id = gem->Id();
        record->stack = gem->Stack();
        return record;
    }
    return nullptr;
}

Ref<ItemData> ItemsManager::LoadGem(const SecuredGemSavableData& record) const {
    const GemData* source = gemGroupManager->GetGemById(record.id);
    if (!source) return nullptr;
    const Ref<GemData> gem = source->CreateCopy<GemData>();
    // A stored stack of 0 loads as 1, and one above MaxStack is cut to MaxStack.
    gem->SetStack(std::clamp(record.stack, 1, GemData::MaxStack));
    return gem;
}

Ref<ItemData> ItemsManager::LoadEquipment(const SecuredEquipmentSavableData& record, bool isCheckUniqueId) const {
    const EquipmentData* source = equipmentManager->GetEquipment(record.id);
    if (!source) return nullptr;
    const Ref<EquipmentData> item = source->CreateCopy<EquipmentData>();
    // Without the flag the saved id is ignored, and the item keeps what the copy came with.
    if (isCheckUniqueId) item->SetUniqueId(record.uniqueId);
    // Both ends of the range are valid; a number outside it falls back to None.
    const bool isSlot = record.equipSlot >= SlotIndex::None && record.equipSlot <= SlotIndex::Artifacts;
    item->SetSlotIndex(isSlot ? record.equipSlot : SlotIndex::None);
    item->SetIsLocked(record.isLocked);

    // Each list of ids has its own source. Unique passives are sought in the item's own groups, so
    // an id that those groups lack is dropped.
    const auto enchantment = [&](const std::string& key) { return enchantmentManager->GetPassiveById(key); };
    const auto gem = [&](const std::string& key) { return gemGroupManager->GetGemPassiveById(key); };
    const auto unique = [&](const std::string& key) { return FindPassiveIn(item->UniqueEnchantmentGroups(), key); };
    // Rank and sockets are clamped here: 20 saved sockets become 16, and -3 become 0.
    item->SetRankAndLevel({
        .rank = std::clamp(static_cast<EquipmentRank>(record.rank), EquipmentRank::Common, EquipmentRank::Unique),
        .level = record.level,
        .gemSlot = std::clamp(record.gemSlot, 0, MostGemSlots),
        .passives = KnownPassives(record.passiveIds, enchantment),
        .gemPassives = KnownPassives(record.gemIds, gem),
        .passivesUnique = KnownPassives(record.uniquePassiveIds, unique),
        .specialIndex = record.specialIndex,
    });
    return item;
}

} // namespace Quorvane2::inline Data

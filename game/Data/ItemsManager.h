#pragma once

#include <vector>

#include "game/Data/SavedItems.h"
#include "game/Items/EquipmentData.h"

namespace Quorvane2::inline Items {
class EnchantmentManager;
class EquipmentManager;
class GemGroupManager;
} // namespace Quorvane2::inline Items

namespace Quorvane2::inline Data {

using ItemList = std::vector<Ref<ItemData>>;

/// Those that take up an inventory slot: all but the equipment that is worn.
ItemList UnwornItems(const ItemList& items);

/// Turns saved records into items, and items into records.
class ItemsManager : public BaseSO {
public:
    /// More sockets than this can only come from a damaged save.
    static constexpr int MostGemSlots = 16;

    /// Empty for no record or an unknown template. Unknown passives are left out, and numbers brought into range.
    Ref<ItemData> ItemSavableToItemData(const SecuredItemSavableData* item, bool isCheckUniqueId) const;

    /// Empty for anything but equipment and gems.
    static Ref<SecuredItemSavableData> ItemDataToItemSavable(const ItemData* item);

    /// The items of those records that give a `T`.
    template <class T, class Record>
    std::vector<Ref<T>> LoadAll(const std::vector<Ref<Record>>& records, bool isCheckUniqueId) const {
        std::vector<Ref<T>> items;
        for (const auto& record : records) {
            const Ref<ItemData> item = ItemSavableToItemData(record.Get(), isCheckUniqueId);
            if (T* wanted = item.As<T>()) items.push_back(wanted);
        }
        return items;
    }

    const EquipmentManager* GetEquipmentManager() const { return equipmentManager.Get(); }

    /// One place for each item, empty where it gives no `Record`.
    template <class Record = SecuredItemSavableData, class T>
    static std::vector<Ref<Record>> StoreAll(const std::vector<Ref<T>>& items) {
        std::vector<Ref<Record>> records;
        records.reserve(items.size());
        for (const auto& item : items) records.push_back(ItemDataToItemSavable(item.Get()).template As<Record>());
        return records;
    }

private:
    DESCRIBED(ItemsManager);

    Ref<ItemData> LoadGem(const SecuredGemSavableData& record) const;
    Ref<ItemData> LoadEquipment(const SecuredEquipmentSavableData& record, bool isCheckUniqueId) const;

    Ref<EquipmentManager> equipmentManager;
    Ref<GemGroupManager> gemGroupManager;
    Ref<EnchantmentManager> enchantmentManager;
};

} // namespace Quorvane2::inline Data

/*
 * Moves data between IDataPersistent targets and nodes of the save, and can strip a tree down to
 * its nodes.
 */
#include "framework/DataStorage/PersistentData.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline DataStorageSystem {

ENGINE_TYPE(PersistentData, Object) {
    type.Saved("Velmora.DataStorage.PersistentData");
}

void PersistentData::Store(IDataPersistent& target, bool root) {
    // A missing child node is created first, while an existing one is handed over with its old
    // entries still in it.
    target.StoreData(root ? *this : *GetOrCreate<Ref<PersistentData>>(target.Key()));
}

void PersistentData::Load(IDataPersistent& target, bool root) {
    root ? target.LoadData(*this) : Load(target.Key(), target);
}

void PersistentData::Store(const std::string& key, IDataPersistent& target) {
    const Ref<PersistentData> node = New<PersistentData>();
    target.StoreData(*node);
    Set(key, node);
}

void PersistentData::Load(const std::string& key, IDataPersistent& target) const {
    if (const auto node = Get<Ref<PersistentData>>(key)) target.LoadData(*node);
}

void PersistentData::ClearMaintainChildren() {
    // Walks a copy of the entries, since Remove changes the container itself.
    for (const auto& [key, value] : std::vector(begin(), end())) {
        if (auto* node = value.As<PersistentData>()) {
            node->ClearMaintainChildren();
        } else {
            Remove(key);
        }
    }
}

} // namespace Velmora::inline DataStorageSystem

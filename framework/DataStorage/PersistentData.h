#pragma once

#include <string>

#include "framework/DataStorage/AbstractPersistentData.h"

namespace Velmora::inline DataStorageSystem {

class PersistentData;

/// Something that keeps itself in a node of the save.
class IDataPersistent {
public:
    virtual std::string Key() const = 0;
    virtual void LoadData(PersistentData& node) = 0;
    virtual void StoreData(PersistentData& node) = 0;

protected:
    ~IDataPersistent() = default;
};

/// The root of a save, and any node nested in it.
class PersistentData final : public AbstractPersistentData<std::string, Any> {
public:
    /// `T` is a value, or a `Ref` to a record.
    template <class T>
    T GetOrCreate(const std::string& key) {
        if (!ContainsKey(key)) {
            if constexpr (IsHandle<T>) {
                Set(key, New<typename T::Target>());
            } else {
                Set(key, T());
            }
        }
        return Get<T>(key);
    }

    /// With `root` the target uses this very node, and otherwise the one under its own key.
    void Store(IDataPersistent& target, bool root = false);
    void Load(IDataPersistent& target, bool root = false);

    /// The target fills a new node, which replaces whatever was under the key.
    void Store(const std::string& key, IDataPersistent& target);
    void Load(const std::string& key, IDataPersistent& target) const;

    /// Keeps the tree of nodes, and drops every other value.
    void ClearMaintainChildren();
};

} // namespace Velmora::inline DataStorageSystem

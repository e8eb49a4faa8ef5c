#pragma once

#include <memory>
#include <string>

#include "engine/Core/Signal.h"
#include "engine/Reflection/ValueType.h"

namespace Engine {

/// One load of an entry, from its start until it is released. Copies are the same load.
class LoadHandle {
public:
    /// Started and not released.
    bool IsValid() const;

    /// Over, with a result or without. A failure has been logged.
    bool IsDone() const;

    /// Null while the load runs, and when it has failed or been released.
    Object* Result() const;

    void Release() const;

    bool operator==(const LoadHandle&) const = default;

private:
    friend class AssetRefBase;
    struct Operation;

    std::shared_ptr<Operation> operation;
};

/// The part of an `AssetRef` that does not depend on what it loads. Copies share their current load.
class AssetRefBase {
public:
    AssetRefBase() = default;
    explicit AssetRefBase(std::string entry);

    /// Whether it names anything.
    explicit operator bool() const { return state != nullptr; }
    const std::string& Name() const;

    /// The current load; not valid before the first and after a release.
    LoadHandle Operation() const;
    bool IsLoaded() const { return Operation().Result() != nullptr; }

    /// Starts loading unless a load is valid already. `onDone` runs in a later frame either way, unless the load is
    /// released first.
    LoadHandle LoadAsync(Delegate<> onDone = {}) const;

    void Release() const { Operation().Release(); }

    bool operator==(const AssetRefBase& other) const { return Name() == other.Name(); }

protected:
    void LoadNow() const;
    Object* Loaded(const ValueType& reference) const;

private:
    struct State;

    std::shared_ptr<State> state;
};

/// A reference to an asset, a template or a template's component that is not loaded along with its holder.
template <class T = Object>
class AssetRef : public AssetRefBase {
public:
    using AssetRefBase::AssetRefBase;

    /// Null until it is loaded.
    T* Get() const { return dynamic_cast<T*>(Loaded(ValueTypeOf<Ref<T>>())); }

    /// Loads it before returning. Null when that fails.
    T* Load() const {
        LoadNow();
        return Get();
    }
};

/// The full name of the entry that `node` names; empty for a null.
std::string ReadEntryName(ContentReader& reader, const ContentNode& node, const ValueType& reference);

template <class T>
void ReadContent(ContentReader& reader, const ContentNode& node, AssetRef<T>& value) {
    value = AssetRef<T>(ReadEntryName(reader, node, ValueTypeOf<Ref<T>>()));
}

} // namespace Engine

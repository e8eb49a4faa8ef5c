#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/Core/Any.h"
#include "engine/Reflection/ValueType.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DataStorageSystem {

/// The rule of every typed read. Numbers, flags, texts and enumerations convert into each other where they can, and
/// throw where they cannot; anything else is returned as it is.
Any ConvertSavedValue(const Any& input, const ValueType& wanted);

/// A dictionary with typed access, which keeps its keys in the order they were added.
template <class K, class V>
class AbstractPersistentData : public Object {
public:
    /// `input` as a `T`; throws when it cannot be one. Nothing reads as an empty text, list or `Ref`.
    template <class T>
    static T To(const Any& input, const T& /*defaultValue*/ = T()) {
        if constexpr (requires { typename T::allocator_type; }) {
            if (!input.HasValue()) return T();
        }
        return ConvertSavedValue(input, ValueTypeOf<T>()).template Get<T>();
    }

    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        value = found ? *found : V();
        return found != nullptr;
    }

    /// The default is only for a missing key: a value of the wrong kind throws.
    template <class T>
    T Get(const K& key, const T& defaultValue = T()) const {
        const V* found = Find(key);
        return found ? To<T>(*found) : defaultValue;
    }

    template <class T>
    bool TryGet(const K& key, T& value) const {
        value = Get<T>(key);
        return ContainsKey(key);
    }

    void Set(const K& key, V value) {
        const auto [position, added] = positions.try_emplace(key, data.size());
        if (added) data.emplace_back(key, V());
        data[position->second].second = std::move(value);
    }

    bool ContainsKey(const K& key) const { return positions.contains(key); }

    void Remove(const K& key) {
        const auto removed = positions.extract(key);
        if (!removed) return;
        data.erase(data.begin() + removed.mapped());
        for (auto& [other, position] : positions) position -= position > removed.mapped() ? 1 : 0;
    }

    void Clear() {
        data.clear();
        positions.clear();
    }

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }

private:
    const V* Find(const K& key) const {
        const auto position = positions.find(key);
        return position == positions.end() ? nullptr : &data[position->second].second;
    }

    std::vector<std::pair<K, V>> data;
    std::map<K, std::size_t> positions;
};

} // namespace Velmora::inline DataStorageSystem

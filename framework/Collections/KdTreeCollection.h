#pragma once

#include <concepts>
#include <vector>

#include "framework/Collections/KdTree.h"
#include "framework/Core/Closing.h"

namespace Velmora::inline Collections {

/// A list asset of positioned objects that finds the one nearest to a point without looking at them all.
template <std::derived_from<IPosition> T>
class KdTreeCollection : public KdTree {
public:
    struct Enumerator {
        const KdTreeCollection& owner;
        int index = 0;

        T& operator*() const { return owner[index]; }
        void operator++() { ++index; }
        bool operator==(std::default_sentinel_t) const { return index >= owner.Count(); }
    };

    /// These go in the order of adding.
    Enumerator begin() const { return {*this}; }
    std::default_sentinel_t end() const { return {}; }
    T& operator[](int key) const { return static_cast<T&>(ItemAt(key)); }

    void Add(const Ref<T>& item) { Insert(item); }
    void AddAll(const std::vector<Ref<T>>& items) {
        for (const Ref<T>& item : items) Add(item);
    }

    T* Find(std::predicate<T&> auto match) const {
        for (T& item : *this) {
            if (match(item)) return &item;
        }
        return nullptr;
    }

    int CountAll(std::predicate<T&> auto match) const {
        int count = 0;
        for (T& item : *this) count += match(item) ? 1 : 0;
        return count;
    }

    void RemoveAll(std::predicate<T&> auto match) {
        RemoveWhere([&](IPosition& item) { return match(static_cast<T&>(item)); });
    }

    std::vector<Ref<T>> ToList() const {
        std::vector<Ref<T>> items;
        for (T& item : *this) items.push_back(item);
        return items;
    }

    T* FindClosest(const Vec3& position) { return static_cast<T*>(Closest(position)); }

    /// Every item that the search for the closest looked at, in that order.
    std::vector<Ref<T>> FindClose(const Vec3& position) {
        Closest(position);
        std::vector<Ref<T>> items;
        for (const int index : Visited()) items.push_back((*this)[index]);
        return items;
    }

    ENGINE_GENERIC(KdTreeCollection, KdTree) {}

protected:
    KdTreeCollection() = default;
};

} // namespace Velmora::inline Collections

#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "framework/Core/Closing.h"

namespace Velmora::inline Collections {

/// The part of a list asset that does not depend on its items.
class CollectionCore : public BaseSO {
public:
    void TriggerOnChanged() { OnChangedEvent.Invoke(); }

    Signal<> OnChangedEvent;

protected:
    CollectionCore() = default;

    /// Follows every change: ends the walks under way and tells the subscribers.
    void Changed();

    /// Throws `std::out_of_range` unless `index` is from 0 to below `limit`.
    static std::size_t Checked(int index, int limit);
    [[noreturn]] static void ThrowChangedInWalk();

    bool clearOnPlay = true;
    std::uint32_t version = 0;

private:
    DESCRIBED(CollectionCore);
};

/// A list that components share through an asset; objects are held as `Ref`s. Every change but `Set` is notified.
/// A loop over it throws at its next step once the list has changed: to change it on the way, walk `ToArray()`.
template <class T>
class BaseCollection : public CollectionCore {
public:
    class Enumerator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        explicit Enumerator(const BaseCollection& walked) : owner(&walked), version(walked.version) {}

        /// A copy, which stays good whatever the loop's body does to the list.
        const T operator*() const { return owner->list[index]; }

        Enumerator& operator++() {
            if (version != owner->version) ThrowChangedInWalk();
            ++index;
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return index >= owner->list.size(); }

    private:
        const BaseCollection* owner;
        std::uint32_t version;
        std::size_t index = 0;
    };

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

    int Count() const { return static_cast<int>(list.size()); }
    T operator[](int index) const { return list[Checked(index, Count())]; }
    void Set(int index, T value) { // NOLINT(performance-unnecessary-value-param): moved in where the type can be
        list[Checked(index, Count())] = std::move(value);
        ++version;
    }

    /// The list itself. Changes made through it notify no one.
    std::vector<T>& List() { return list; }
    const std::vector<T>& List() const { return list; }
    std::vector<T> ToArray() const { return list; }

    bool Contains(const T& value) const { return IndexOf(value) >= 0; }
    int IndexOf(const T& value) const {
        const auto found = std::find(list.begin(), list.end(), value);
        return found == list.end() ? -1 : static_cast<int>(found - list.begin());
    }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T value) {
        list.insert(list.begin() + Checked(index, Count() + 1), std::move(value));
        Changed();
    }
    void AddRange(std::vector<T> items) {
        list.insert(list.end(), items.begin(), items.end());
        Changed();
    }

    /// Notifies three times.
    void ClearAndAddRange(std::vector<T> items) {
        Clear();
        AddRange(std::move(items));
        TriggerOnChanged();
    }

    /// Removes its first occurrence; an absent item is not notified.
    void Remove(const T& item) {
        if (const int index = IndexOf(item); index >= 0) RemoveAt(index);
    }
    void RemoveAt(int index) {
        list.erase(list.begin() + Checked(index, Count()));
        Changed();
    }
    void Clear() {
        list.clear();
        Changed();
    }

    /// Of the items; for a `Ref`, of what it points at.
    const std::type_info& Type() const { return *ValueTypeOf<T>().cppType; }

    std::string ToString() const override {
        return "Collection<" + Types::FullName(Type()) + ">(" + std::to_string(Count()) + ")";
    }

    void OnAssetLoaded() override {
        if (clearOnPlay) Clear();
    }

    ENGINE_GENERIC(BaseCollection, CollectionCore) {
        FIELD(list);
        METHOD(Clear);
    }

protected:
    BaseCollection() = default;

    std::vector<T> list;
};

} // namespace Velmora::inline Collections

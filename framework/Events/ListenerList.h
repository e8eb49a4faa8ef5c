#pragma once

#include <cstdint>
#include <vector>

#include "engine/Core/Ref.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Events {

/// A channel's listeners, whatever its payload. A raise walks the live list by position from its end, so it sees
/// the changes that listeners make on the way. A listener that has been freed is passed over.
class ListenerList {
public:
    using Call = void (*)(void* listener, void* payload);

    /// Whether a listener that moves down the list in mid-raise is called again in its new place.
    enum class Repeats { Allowed, Skipped };

    /// `listener` is the interface of the object that `owner` names.
    void Add(const Detail::Hold<false>& owner, void* listener);
    void Remove(const Detail::Hold<false>& owner);
    void Clear() { entries.clear(); }

    void Raise(Repeats repeats, Call call, void* payload);

private:
    struct Entry {
        Detail::Hold<false> owner;
        void* listener = nullptr;
    };

    std::vector<Entry> entries;
    std::vector<std::uint64_t> called; ///< Stacked, since a listener may raise the channel again.
    int raises = 0;
};

} // namespace Velmora::inline Events

#include "framework/Events/ListenerList.h"

#include <algorithm>

namespace Velmora::inline Events {

void ListenerList::Add(const Detail::Hold<false>& owner, void* listener) {
    if (raises == 0) std::erase_if(entries, [](const Entry& entry) { return !entry.owner.IsInMemory(); });
    const auto isOwner = [&](const Entry& entry) { return entry.owner.Serial() == owner.Serial(); };
    if (std::ranges::none_of(entries, isOwner)) entries.push_back({owner, listener});
}

void ListenerList::Remove(const Detail::Hold<false>& owner) {
    std::erase_if(entries, [&](const Entry& entry) { return entry.owner.Serial() == owner.Serial(); });
}

void ListenerList::Raise(Repeats repeats, Call call, void* payload) {
    struct Walk {
        ListenerList& list;
        std::size_t firstCalled;
        ~Walk() {
            list.called.resize(firstCalled);
            --list.raises;
        }
    } const walk{*this, called.size()};
    ++raises;

    for (std::size_t position = entries.size(); position-- > 0;) {
        if (position >= entries.size() || !entries[position].owner.IsInMemory()) continue;
        if (repeats == Repeats::Skipped) {
            const std::uint64_t serial = entries[position].owner.Serial();
            if (std::find(called.begin() + walk.firstCalled, called.end(), serial) != called.end()) continue;
            called.push_back(serial);
        }
        call(entries[position].listener, payload);
    }
}

} // namespace Velmora::inline Events

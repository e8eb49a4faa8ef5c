#pragma once

#include <algorithm>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Service.h"

namespace Engine {

/// Objects in the order they joined, which may join and leave while the list is walked.
/// It holds plain pointers: a component joins in `OnEnable` and leaves in `OnDisable`.
template <class T>
class LiveList {
public:
    void Add(T& item) { items.push_back(&item); }

    void Remove(T& item) {
        const auto found = std::find(items.rbegin(), items.rend(), &item);
        if (found == items.rend()) return;
        *found = nullptr;
        ++gaps;
        CloseGaps();
    }

    std::size_t Count() const { return items.size() - gaps; }

    /// Visits those that were in the list when the walk began and still are. Each call is guarded.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++walks;
        for (std::size_t index = 0, count = items.size(); index < count; ++index) {
            if (T* item = items[index]) Guarded(item, [&] { visit(*item); });
        }
        --walks;
        CloseGaps();
    }

private:
    void CloseGaps() {
        if (walks > 0 || gaps * 4 <= items.size()) return;
        std::erase(items, nullptr);
        gaps = 0;
    }

    std::vector<T*> items;
    std::size_t gaps = 0;
    int walks = 0;
};

/// The engine's list of the running components of one class, which that class keeps up itself.
template <class T>
LiveList<T>& Running() {
    return Service<LiveList<T>>();
}

} // namespace Engine

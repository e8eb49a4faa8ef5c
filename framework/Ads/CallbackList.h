#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "framework/Namespaces.h"

namespace Velmora::inline Advertising {

/// A multicast list that any thread may change or raise. Handles belong to the main thread, so unlike a `Signal` it
/// cannot watch its subscribers' lifetime: a callback owns whatever it touches.
template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(const Args&...)>;
    using Subscription = std::shared_ptr<const Callback>;

    Subscription Subscribe(Callback callback) {
        const std::lock_guard lock(mutex);
        return subscriptions.emplace_back(std::make_shared<const Callback>(std::move(callback)));
    }

    void Unsubscribe(const Subscription& subscription) {
        const std::lock_guard lock(mutex);
        std::erase(subscriptions, subscription);
    }

    /// Calls those that were subscribed when it began, with no lock held.
    void Raise(const Args&... args) const {
        for (const Subscription& subscription : Snapshot()) (*subscription)(args...);
    }

private:
    std::vector<Subscription> Snapshot() const {
        const std::lock_guard lock(mutex);
        return subscriptions;
    }

    mutable std::mutex mutex;
    std::vector<Subscription> subscriptions;
};

} // namespace Velmora::inline Advertising

#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <future>
#include <mutex>
#include <stdexcept>
#include <string>

namespace Testing {

/// How long a test waits, in real time, for what another thread or process is to do. It is far beyond what the
/// slowest machine takes, so that only a fault reaches it; it measures no speed.
inline constexpr std::chrono::minutes WaitBound{2};

/// Looks at `done` until it holds, running `meanwhile` between two looks, for at most the bound. When it never comes
/// true, the test fails, naming `what` it waited for, and the answer is false. Any thread may wait so.
bool AwaitReal(const std::function<bool()>& done, const std::string& what,
               const std::function<void()>& meanwhile = nullptr);

/// Waits on a condition, `guard` held, until `done` holds, for at most the bound. Throws, naming `what`, when it
/// never comes, for a test that cannot go on without it.
template <class Predicate>
void AwaitCondition(std::condition_variable& condition, std::unique_lock<std::mutex>& guard, Predicate done,
                    const std::string& what) {
    if (!condition.wait_for(guard, WaitBound, std::move(done))) throw std::runtime_error("waited in vain for " + what);
}

/// Waits for what another thread works out, for at most the bound. Throws, naming `what`, when it never comes.
template <class Future>
void AwaitResult(const Future& future, const std::string& what) {
    if (future.wait_for(WaitBound) != std::future_status::ready) throw std::runtime_error("waited in vain for " + what);
}

} // namespace Testing

/*
 * Polls from the calling thread, sleeping a millisecond between looks.
 */
#include "tests/support/Waits.h"

#include <thread>

#include <gtest/gtest.h>

namespace Testing {

bool AwaitReal(const std::function<bool()>& done, const std::string& what, const std::function<void()>& meanwhile) {
    const auto end = std::chrono::steady_clock::now() + WaitBound;
    while (!done()) {
        // The time is checked only after a failed look, so a condition that already holds succeeds
        // at once.
        if (std::chrono::steady_clock::now() > end) {
            ADD_FAILURE() << "waited in vain for " << what;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        if (meanwhile) meanwhile();
    }
    return true;
}

} // namespace Testing

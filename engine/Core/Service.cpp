/*
 * Keeps a stack of release functions and runs it down from the newest.
 */
#include "engine/Core/Service.h"

#include <vector>

namespace Engine {

namespace {

std::vector<void (*)()> serviceReleases;

} // namespace

void Detail::KeepService(void (*release)()) {
    serviceReleases.push_back(release);
}

void ReleaseServices() {
    while (!serviceReleases.empty()) {
        const auto release = serviceReleases.back();
        // Popped before the call, because a release may push a new entry, which the loop then also
        // runs.
        serviceReleases.pop_back();
        release();
    }
}

} // namespace Engine

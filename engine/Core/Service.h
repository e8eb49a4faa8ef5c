#pragma once

#include <cstddef>

namespace Engine {

namespace Detail {

/// Makes sure that `release` runs when the engine shuts down, after that of every service made later.
void KeepService(void (*release)());

template <class T>
inline T* serviceInstance = nullptr;

} // namespace Detail

/// The running engine's one `T`, made at first use and destroyed with the engine. This is where all state lives that
/// would otherwise be static, so that every test starts fresh. Main thread only.
template <class T>
T& Service() {
    if (!Detail::serviceInstance<T>) {
        Detail::serviceInstance<T> = new T();
        Detail::KeepService([] {
            delete Detail::serviceInstance<T>;
            Detail::serviceInstance<T> = nullptr;
        });
    }
    return *Detail::serviceInstance<T>;
}

/// The service if something has used it yet, else null.
template <class T>
T* ExistingService() {
    return Detail::serviceInstance<T>;
}

/// Destroys all services, the newest first.
void ReleaseServices();

} // namespace Engine

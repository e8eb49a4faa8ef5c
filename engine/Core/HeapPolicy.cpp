#include "engine/Core/HeapPolicy.h"

#include <malloc.h>

#include <atomic>

namespace Engine::HeapPolicy {

namespace {

std::atomic<bool> isSet = false;

/// A software device allocates and frees megabytes in every frame. Handing them back to the system each time doubles
/// the cost of a triangle; they go back at a scene change instead, when much has been freed at once.
void KeepFreedMemory() {
#ifdef M_TRIM_THRESHOLD
    mallopt(M_TRIM_THRESHOLD, 128 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
#endif
}

/// The driver's threads and the threads that make sounds would each take an arena of their own, whose free top the
/// allocator keeps even when asked to hand memory back; in one arena, the trim at a scene change returns it all.
void ShareOneArena() {
#ifdef M_ARENA_MAX
    mallopt(M_ARENA_MAX, 1);
#endif
}

} // namespace

bool Set() {
    if (isSet.exchange(true)) return false;
    ShareOneArena();
    KeepFreedMemory();
    return true;
}

bool IsSet() {
    return isSet;
}

} // namespace Engine::HeapPolicy

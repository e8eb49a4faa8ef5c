/*
 * Tracks the objects handed to the engine and decides when they are deleted. Adopt registers an
 * object, Doom queues its lifeline, and FreeDoomed deletes what is still unowned or not counted.
 * FreeAll empties the registry whatever the owners.
 */
#include "engine/Core/Object.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "engine/Core/Ref.h"
#include "engine/Reflection/TypeInfo.h"

namespace Engine {

namespace {

/// Not a service: handles come and go before, while and after services do.
struct Heap {
    std::unordered_set<Object*> adopted;
    std::vector<Detail::Hold<false>> doomed;
    std::uint64_t lastSerial = 0;
};

// Never deleted, so that handles destroyed during static destruction still find it.
Heap& TheHeap() {
    static Heap& heap = *new Heap();
    return heap;
}

void Free(Object* object) {
    // Erasing first makes this harmless for null, for an object that was never adopted and for one
    // already freed.
    if (TheHeap().adopted.erase(object) > 0) delete object;
}

} // namespace

Object::Object() : lifeline(new Lifeline{.object = this, .serial = ++TheHeap().lastSerial}) {}

Object::~Object() {
    lifeline->object = nullptr;
    lifeline->destroyed = true;
    // Gives up the object's own share, the 1 that handles starts with; any handle left keeps the
    // lifeline.
    if (--lifeline->handles == 0) delete lifeline;
}

std::string Object::ToString() const {
    return Types::ShortName(typeid(*this));
}

void Detail::ThrowBadHandle(bool wasSet) {
    throw std::runtime_error(wasSet ? "used a reference to an object that no longer exists"
                                    : "used an empty reference");
}

void Lifetime::Adopt(Object& object, bool counted) {
    object.GetLifeline().counted = counted;
    TheHeap().adopted.insert(&object);
}

void Lifetime::Doom(Lifeline& lifeline) {
    if (!lifeline.object || lifeline.doomed) return;
    lifeline.doomed = true;
    TheHeap().doomed.emplace_back(&lifeline);
}

void Lifetime::FreeDoomed() {
    auto& doomed = TheHeap().doomed;
    // Freeing one object can doom more.
    for (std::size_t index = 0; index < doomed.size(); ++index) {
        Lifeline& lifeline = *doomed[index].GetLifeline();
        // Cleared first, so that an object that survives here can be doomed again later.
        lifeline.doomed = false;
        // A counted object with one new owner survives, while an uncounted one goes even if owners
        // remain.
        if (!lifeline.counted || lifeline.owners == 0) Free(lifeline.object);
    }
    doomed.clear();
}

void Lifetime::FreeAll() {
    Heap& heap = TheHeap();
    while (!heap.adopted.empty()) {
        // Sorting a copy reads every serial while the objects still exist, and lets destructors
        // change the set. Whatever they adopt is caught by the next round.
        std::vector<Object*> newestFirst(heap.adopted.begin(), heap.adopted.end());
        std::ranges::sort(newestFirst, std::greater(), &Object::Serial);
        for (Object* object : newestFirst) Free(object);
    }
    heap.doomed.clear();
}

std::size_t Lifetime::LiveObjects() {
    return TheHeap().adopted.size();
}

} // namespace Engine

/*
 * Holds the checks and the change count that list assets share, whatever their items.
 */
#include "framework/Collections/BaseCollection.h"

#include <stdexcept>

#include <fmt/format.h>

namespace Velmora::inline Collections {

ENGINE_TYPE(CollectionCore, BaseSO) {
    FIELD(clearOnPlay);
    METHOD(TriggerOnChanged);
}

void CollectionCore::Changed() {
    // Counted before the subscribers are told, so a walk under way is already stale if one of them
    // changes nothing further.
    ++version;
    TriggerOnChanged();
}

std::size_t CollectionCore::Checked(int index, int limit) {
    if (index < 0 || index >= limit) throw std::out_of_range(fmt::format("index {} is outside the collection", index));
    return index;
}

void CollectionCore::ThrowChangedInWalk() {
    throw std::logic_error("a collection was changed while it was being walked");
}

} // namespace Velmora::inline Collections

/*
 * Implements a string-keyed dictionary of Any values as a plain sequence of entries, with new keys
 * added at the end. Lookups go through find, which scans from the front, so their cost grows with
 * the number of entries.
 */
#include "framework/DataType/Dictionary.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Reflection/Describe.h"

namespace Velmora::inline DataType {

ENGINE_TYPE(Dictionary::Entries::Entry) {
    FIELD(key);
    FIELD(value);
}

ENGINE_TYPE(Dictionary::Entries) {
    type.Shorthand("items");
    FIELD(items);
}

ENGINE_TYPE(Dictionary, Object) {
    FIELD(entries);
}

Dictionary::Entries::Entries(std::initializer_list<Entry> given) {
    for (const Entry& entry : given) {
        // The first of two equal keys wins: given a = 1 and then a = 2, the value stays 1.
        if (!contains(entry.key)) items.push_back(entry);
    }
}

Dictionary::Entries::iterator Dictionary::Entries::find(std::string_view key) {
    return std::ranges::find(items, key, &Entry::key);
}

Dictionary::Entries::const_iterator Dictionary::Entries::find(std::string_view key) const {
    return std::ranges::find(items, key, &Entry::key);
}

Any& Dictionary::Entries::at(std::string_view key) {
    const auto entry = find(key);
    if (entry == end()) throw std::out_of_range("the record has no " + std::string(key));
    return entry->value;
}

const Any& Dictionary::Entries::at(std::string_view key) const {
    // The other overload only searches, so dropping const here changes nothing in the entries.
    return const_cast<Entries&>(*this).at(key);
}

Any& Dictionary::Entries::operator[](std::string_view key) {
    if (const auto entry = find(key); entry != end()) return entry->value;
    // A missing key is added with an empty value, so even reading through this operator can grow
    // the record, where at throws instead.
    items.push_back({std::string(key), {}});
    return items.back().value;
}

Ref<Dictionary> Dictionary::Of(Entries entries) {
    const Ref<Dictionary> dictionary = New<Dictionary>();
    dictionary->entries = std::move(entries);
    return dictionary;
}

} // namespace Velmora::inline DataType

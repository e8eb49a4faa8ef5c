#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Core/Any.h"
#include "engine/Reflection/Described.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DataType {

/// Values by name, shared by everyone who is handed it: `Dictionary::Of({{"event_name", "login"}, {"day", 3}})`.
struct Dictionary : Object {
    /// Kept in the order they were given, so that a record reads as its sender wrote it.
    class Entries {
    public:
        struct Entry {
            std::string key;
            Any value;
        };
        using iterator = std::vector<Entry>::iterator;
        using const_iterator = std::vector<Entry>::const_iterator;

        Entries() = default;
        /// A key given twice keeps its first value.
        Entries(std::initializer_list<Entry> given);

        iterator find(std::string_view key);
        const_iterator find(std::string_view key) const;
        bool contains(std::string_view key) const { return find(key) != end(); }
        /// Throws `std::out_of_range` for a key that is not there.
        Any& at(std::string_view key);
        const Any& at(std::string_view key) const;
        /// A key that is not there is added at the end.
        Any& operator[](std::string_view key);
        iterator erase(const_iterator entry) { return items.erase(entry); }

        iterator begin() { return items.begin(); }
        iterator end() { return items.end(); }
        const_iterator begin() const { return items.begin(); }
        const_iterator end() const { return items.end(); }
        std::size_t size() const { return items.size(); }
        bool empty() const { return items.empty(); }

    private:
        DESCRIBED(Entries);

        std::vector<Entry> items;
    };

    static Ref<Dictionary> Of(Entries entries);

    Entries entries;
};

} // namespace Velmora::inline DataType

#pragma once

#include <map>
#include <string>

#include "engine/Core/Any.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DataType {

/// Values by name, shared by everyone who is handed it: `Dictionary::Of({{"event_name", "login"}, {"day", 3}})`.
struct Dictionary : Object {
    using Entries = std::map<std::string, Any, std::less<>>;

    static Ref<Dictionary> Of(Entries entries);

    Entries entries;
};

} // namespace Velmora::inline DataType

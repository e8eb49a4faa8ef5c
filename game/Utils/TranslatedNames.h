#pragma once

#include <string>
#include <vector>

#include "engine/Reflection/TypeInfo.h"
#include "engine/Text/Localization.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Utils {

/// "Bow, Sword", for an enumeration whose names are terms.
template <class Enum>
std::string TranslatedNames(const std::vector<Enum>& values) {
    std::string names;
    for (std::size_t index = 0; index < values.size(); ++index) {
        names += (index > 0 ? ", " : "") + Localization::Translate(EnumName(values[index]));
    }
    return names;
}

} // namespace Quorvane2::inline Utils

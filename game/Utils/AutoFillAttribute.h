#pragma once

#include <string>

#include "game/Namespaces.h"

namespace Quorvane2::inline Utils {

/// Marks a field that a tool may fill from a folder. It does nothing in the game.
struct AutoFillAttribute {
    std::string findFolder = "Assets";
};

} // namespace Quorvane2::inline Utils

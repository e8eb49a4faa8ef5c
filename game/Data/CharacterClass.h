#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Data {

/// The huntress, the flayer and the forester. The names are also terms.
enum class CharacterClass { VezaRozudora, Flayer, Forester };

} // namespace Quorvane2::inline Data

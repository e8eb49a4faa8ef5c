#pragma once

#include "framework/Namespaces.h"

namespace Velmora::inline Backend {

/// What the backend says of an account.
enum class PlayerStatus { Unknown = -1, Normal = 0, Deactivate = 1 };

} // namespace Velmora::inline Backend

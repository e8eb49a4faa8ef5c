#pragma once

#include "framework/Variables/BaseVariable.h"
#include "game/Actor/Player/Player.h"

namespace Quorvane2::inline Variables {

/// The hero, while there is one in the scene.
class PlayerVariable : public BaseVariable<Ref<Player>> {};

} // namespace Quorvane2::inline Variables

#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline ParameterSystem {

/// Leads an inspector to the hero's stats. It does nothing in the game.
class ParametersViewer : public BaseMono {
private:
    DESCRIBED(ParametersViewer);

    Ref<PlayerVariable> player;
};

} // namespace Quorvane2::inline ParameterSystem

/*
 * Registers the viewer's `player` reference with reflection, so that tools working on described
 * fields can reach it.
 */
#include "game/Parameters/ParametersViewer.h"

#include "engine/Reflection/Describe.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(ParametersViewer, BaseMono) {
    FIELD(player);
}

} // namespace Quorvane2::inline ParameterSystem

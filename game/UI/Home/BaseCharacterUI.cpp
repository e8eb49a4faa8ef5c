/*
 * Registers both events as required, since the component raises them on enable and disable without
 * a null check.
 */
#include "game/UI/Home/BaseCharacterUI.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(BaseCharacterUI, BaseMono) {
    FIELD(showCharacterUI).Required();
    FIELD(hideCharacterUI).Required();
}

} // namespace Quorvane2::inline UI

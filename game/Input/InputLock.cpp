/*
 * Switches off those of its listed input actions that are enabled, and records them for handing
 * back.
 */
#include "game/Input/InputLock.h"

#include <utility>

#include "engine/Input/InputAction.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Inputs {

ENGINE_TYPE(InputLock, BaseMono) {
    FIELD(actions);
    METHOD(Release);
}

void InputLock::DoEnable() {
    BaseMono::DoEnable();
    for (const Ref<InputAction>& action : actions) {
        if (!action || !action->Enabled()) continue;
        action->Disable();
        taken.push_back(action);
    }
}

void InputLock::Release() {
    // The exchange empties the list before any Enable runs, so a repeated Release finds nothing to
    // do.
    for (const Ref<InputAction>& action : std::exchange(taken, {})) action->Enable();
}

} // namespace Quorvane2::inline Inputs

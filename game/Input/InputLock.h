#pragma once

#include <vector>

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Engine {
class InputAction;
}

namespace Quorvane2::inline Inputs {

/// Takes the player's controls away from being enabled until `Release` or being disabled: keys, pad and on-screen
/// controls alike, since they all reach the hero through the same actions.
class InputLock : public BaseMono {
public:
    void DoEnable() override;
    void DoDisable() override { Release(); }
    /// Gives back only the actions it took, so one that something else has switched off stays off.
    void Release();

private:
    DESCRIBED(InputLock);

    std::vector<Ref<InputAction>> actions;
    std::vector<Ref<InputAction>> taken;
};

} // namespace Quorvane2::inline Inputs

#pragma once

#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline Common {

/// Lets content act when an object is switched on and off.
class EnableTrigger : public BaseMono {
public:
    void DoEnable() override { onEnable.Invoke(); }
    void DoDisable() override { onDisable.Invoke(); }

private:
    DESCRIBED(EnableTrigger);

    Callbacks<> onEnable;
    Callbacks<> onDisable;
};

} // namespace Velmora::inline Common

#pragma once

#include "engine/Core/Signal.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Backend {

/// The start-up panel behind which the silent login runs and the save is settled.
class ISilentLoginPanel {
public:
    /// `onCompleted` runs once, whether the login worked or the game goes on offline.
    virtual void SilentLogin(Delegate<> onCompleted) = 0;

protected:
    ~ISilentLoginPanel() = default;
};

} // namespace Velmora::inline Backend

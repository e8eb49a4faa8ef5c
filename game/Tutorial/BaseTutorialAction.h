#pragma once

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Tutorials {

/// One phase of a tutorial step. It is made to listen, begun, and ended once it has reported completion.
class BaseTutorialAction : public BaseSO {
public:
    /// May complete inside the call.
    virtual void Begin() = 0;

    /// Stops whatever is still watched. It is called several times for one run.
    virtual void End() = 0;

    void TriggerCompleted() const { OnCompleted.Invoke(); }

    Signal<> OnCompleted;
};

} // namespace Quorvane2::inline Tutorials

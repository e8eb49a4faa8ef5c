#pragma once

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Tutorials {

/// Something that starts a tutorial or unlocks a feature. A kind watches its sources from `ListenEvents` on.
class BaseCondition : public BaseSO {
public:
    virtual bool IsMeet() const = 0;

    /// A kind calls this whenever something that it watches has changed.
    void Trigger();

    /// At every trigger, and after it at those that find the condition met.
    Signal<> OnChanged;
    Signal<> OnConditionMeet;
};

} // namespace Quorvane2::inline Tutorials

#pragma once

#include "engine/Core/Signal.h"
#include "framework/Core/BaseSO.h"

namespace Velmora::inline Core {

/// An asset through which one live behaviour publishes itself while it is enabled.
class Identity : public BaseSO {
public:
    /// Read it with `Value().As<T>()`.
    const Ref<Object>& Value() const { return _value; }

    /// Raises `OnChangedEvent`, even for the value it already holds.
    void SetValue(Ref<Object> value);

    Signal<> OnChangedEvent;

private:
    Ref<Object> _value;
};

} // namespace Velmora::inline Core

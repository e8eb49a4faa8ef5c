#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline GamePlay {

class IActivatable {
public:
    virtual void Activate(bool state) = 0;

protected:
    ~IActivatable() = default;
};

/// Something in a level that a switch turns on and off.
class ActivatableBaseGO : public BaseMono, public IActivatable {};

} // namespace Quorvane2::inline GamePlay

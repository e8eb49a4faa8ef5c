#pragma once

#include "framework/Core/BaseMono.h"

namespace Velmora::inline Core {

/// When it starts, initialises every behaviour on its object and below, inactive ones included.
class MonoInitializer : public BaseMono {
protected:
    void Start() override;
};

} // namespace Velmora::inline Core

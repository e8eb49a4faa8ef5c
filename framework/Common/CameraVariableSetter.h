#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Variables/MediaVariables.h"

namespace Velmora::inline Common {

/// Publishes a camera through a variable each time it is enabled.
class CameraVariableSetter : public BaseMono {
public:
    void BindVariable() override;

private:
    DESCRIBED(CameraVariableSetter);

    Ref<CameraVariable> variable;
    Ref<Camera> camera;
};

} // namespace Velmora::inline Common

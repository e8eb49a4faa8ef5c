/*
 * Hands the camera set in content to a shared variable from the binding hook, after the base class
 * has done its own binding.
 */
#include "framework/Common/CameraVariableSetter.h"

#include "engine/Reflection/Describe.h"
#include "engine/Render/Camera.h"

namespace Velmora::inline Common {

ENGINE_TYPE(CameraVariableSetter, BaseMono) {
    FIELD(variable).Required();
    FIELD(camera).Required();
}

void CameraVariableSetter::BindVariable() {
    BaseMono::BindVariable();
    variable->SetValue(camera);
}

} // namespace Velmora::inline Common

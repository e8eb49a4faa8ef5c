/*
 * Registers the two savable vectors with reflection, giving each a saved type name and listing its
 * components as fields.
 */
#include "framework/DataType/SavableVectors.h"

#include "engine/Reflection/Describe.h"

namespace Velmora::inline DataType {

ENGINE_TYPE(SavableVector2) {
    type.Saved("Velmora.DataType.SavableVector2");
    FIELD(x);
    FIELD(y);
}

ENGINE_TYPE(SavableVector3) {
    type.Saved("Velmora.DataType.SavableVector3");
    FIELD(x);
    FIELD(y);
    FIELD(z);
}

} // namespace Velmora::inline DataType

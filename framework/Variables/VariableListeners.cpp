#include "framework/Variables/VariableListeners.h"

namespace Velmora::inline Variables {

VELMORA_CLOSING(IntegerVariableListener);
VELMORA_CLOSING(FloatVariableListener);
VELMORA_CLOSING(DoubleVariableListener);
VELMORA_CLOSING(StringVariableListener);
VELMORA_CLOSING(ShortDoubleVariableListener);
VELMORA_CLOSING(RectVariableListener);
VELMORA_CLOSING(IntegerConvertibleVariableListener);
VELMORA_CLOSING(FloatConvertibleVariableListener);

ENGINE_TYPE(BooleanVariableListener, BaseVariableListener<BooleanVariable>) {
    FIELD(reverse);
}

ENGINE_TYPE(TransformVariableSetter, BaseMono) {
    FIELD(transformVariable).Required();
}

void TransformVariableSetter::BindVariable() {
    BaseMono::BindVariable();
    transformVariable->SetValue(GetTransform());
}

} // namespace Velmora::inline Variables

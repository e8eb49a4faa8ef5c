/*
 * Applies a stat change by adding a newly made plain node to the target stat's children, and
 * undoes it by removing that node. `parameter` links the two calls, because the removal looks for
 * this very node and not for its name.
 */
#include "game/Parameters/ParameterModify.h"

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"
#include "engine/Reflection/ObjectCopier.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(ParameterModify, Object) {
    FIELD(targetParameter);
    FIELD(parameterName);
    FIELD(valueType);
    FIELD(formattedValue);
}

ENGINE_TYPE(ClassSkillParameterModify, ParameterModify) {}

void ParameterModify::Apply(const Parameters* parameters, int stack) {
    if (!targetParameter.IsValid()) return;
    // The stacks are folded into one child: a value of 5 with 3 stacks is added as 15.
    parameter = New<Parameter>(parameterName, GetValue() * static_cast<float>(stack), Parameter::ParameterType::Single,
                               valueType);
    if (Parameter* target = targetParameter.Find(parameters)) target->AddParameter(*parameter);
}

void ParameterModify::UnApply(const Parameters* parameters) {
    if (!parameter || !targetParameter.IsValid()) return;
    if (Parameter* target = targetParameter.Find(parameters)) target->RemoveParameter(*parameter);
}

Ref<ParameterModify> ParameterModify::CreateCopy() const {
    return Clone(*this);
}

float ParameterModify::ShownValue() const {
    return valueType == Parameter::ValueType::Round ? static_cast<float>(RoundToInt(GetValue())) : GetValue();
}

} // namespace Quorvane2::inline ParameterSystem

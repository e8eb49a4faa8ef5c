#pragma once

#include "game/Parameters/FormattedValue.h"
#include "game/Parameters/Parameter.h"
#include "game/Parameters/ParameterSelector.h"

namespace Quorvane2::inline ParameterSystem {

/// One stat change: while applied, its value is a child of the stat it names. Owners apply copies, each once at a time.
class ParameterModify : public Object {
public:
    /// The value is read now; a later change needs `UnApply` and `Apply`. Nothing is applied without a set.
    virtual void Apply(const Parameters* parameters, int stack = 1);
    virtual void UnApply(const Parameters* parameters);
    virtual float GetValue() const { return formattedValue.baseValue; }
    virtual Ref<ParameterModify> CreateCopy() const;

    /// The value alone, and the whole sentence.
    std::string GetValueDesc() const { return formattedValue.GetValueFormat(ShownValue()); }
    std::string GetDesc() const { return formattedValue.GetFullDescFormat(ShownValue()); }
    std::string GetDescRandomValue() const { return formattedValue.GetFullDescFormat(-100); }

    /// The stat's short title.
    const std::string& GetTile() const { return formattedValue.title; }
    bool IsEmptyTitle() const { return formattedValue.CheckTitle(); }
    bool IsTargetName(std::string_view name) const { return targetParameter.IsName(name); }
    void SetValue(float value) { formattedValue.baseValue = value; }

private:
    DESCRIBED(ParameterModify);

    float ShownValue() const;

    ParameterSelector targetParameter;
    std::string parameterName; ///< Of the child node, by which `IsAttachParameter` finds it.
    Parameter::ValueType valueType = Parameter::ValueType::Float;
    FormattedValue formattedValue;
    Ref<Parameter> parameter;
};

/// A modifier whose value is set at run time. A copy starts at 0.
class ClassSkillParameterModify : public ParameterModify {
public:
    float GetValue() const override { return _value; }
    void SetValueParam(float value) { _value = value; }

private:
    float _value = 0;
};

} // namespace Quorvane2::inline ParameterSystem

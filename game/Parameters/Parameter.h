#pragma once

#include <string>
#include <vector>

#include "engine/Core/Signal.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline ParameterSystem {

/// One node of a stat tree: a plain value, or a formula over its children. A change ripples up to the root at once.
class Parameter : public Object {
public:
    enum class ParameterType {
        Single,
        SingleSavable, ///< Behaves as `Single`.
        Sum,
        Mult,
        Div,         ///< The first child by the second.
        MultAdaptive ///< The first child times one plus the others.
    };

    /// How the value is rounded after every change.
    enum class ValueType { Float, Ceil, Floor, Round };

    Parameter(std::string name, float value, ParameterType type, ValueType valueType,
              std::vector<Ref<Parameter>> children = {});

    /// For formulas only. A child that is added twice counts twice.
    void AddParameter(Parameter& child);
    void RemoveParameter(Parameter& child);

    /// For plain values only.
    void ChangeValue(float newValue);

    void Evaluate();
    void ProcessValue();
    void TriggerChanged(float oldValue, float newValue) const { OnChangedEvent.Invoke(oldValue, newValue); }

    const std::string& Name() const { return name; }
    ParameterType Type() const { return type; }
    float Value() const { return value; }
    ValueType ValueProcessType() const { return valueProcessType; }
    const std::vector<Ref<Parameter>>& ChildParameters() const { return childParameters; }

    int RoundIntValue() const;
    bool BoolValue() const { return RoundIntValue() > 0; }

    // These neither evaluate nor notify.
    void SetName(std::string newName) { name = std::move(newName); }
    void SetType(ParameterType newType) { type = newType; }
    void SetValue(float newValue) { value = newValue; }
    void SetValueProcessType(ValueType newType) { valueProcessType = newType; }
    void SetChildParameters(std::vector<Ref<Parameter>> children) { childParameters = std::move(children); }

    /// The old and the new value, after every evaluation or change, even when they are equal.
    Signal<float, float> OnChangedEvent;

private:
    bool IsFormula() const { return type != ParameterType::Single && type != ParameterType::SingleSavable; }
    bool CheckTakesChildren() const;
    float Compute() const;
    void OnChildChanged(float, float) { Evaluate(); }

    std::string name;
    ParameterType type;
    float value;
    ValueType valueProcessType;
    std::vector<Ref<Parameter>> childParameters;
};

} // namespace Quorvane2::inline ParameterSystem

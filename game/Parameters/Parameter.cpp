/*
 * Keeps the nodes of a stat tree up to date. A formula computes its value from its children,
 * rounds it and signals, and a parent that listens evaluates itself in turn. Since the signal is
 * sent even for an equal value, the children must never form a loop, or the evaluation would not
 * end.
 */
#include "game/Parameters/Parameter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Math/Scalars.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_ENUM(Parameter::ValueType, Float, Ceil, Floor, Round);

Parameter::Parameter(std::string name, float value, ParameterType type, ValueType valueType,
                     std::vector<Ref<Parameter>> children)
    : name(std::move(name)),
      type(type),
      value(value),
      valueProcessType(valueType),
      childParameters(std::move(children)) {
    // The test for children comes first, so that a plain value built without any does not log an
    // error.
    if (!childParameters.empty() && CheckTakesChildren()) {
        for (const auto& child : childParameters) child->OnChangedEvent.Add(this, &Parameter::OnChildChanged);
    }
    // A plain value is merely rounded and signalled here: 2.4 with `Ceil` starts as 3.
    Evaluate();
}

void Parameter::AddParameter(Parameter& child) {
    if (!CheckTakesChildren()) return;
    childParameters.push_back(child);
    child.OnChangedEvent.Add(this, &Parameter::OnChildChanged);
    Evaluate();
}

void Parameter::RemoveParameter(Parameter& child) {
    if (!CheckTakesChildren()) return;
    const auto place = std::find(childParameters.begin(), childParameters.end(), &child);
    // A node that is not a child changes nothing and causes no signal.
    if (place == childParameters.end()) return;
    childParameters.erase(place);
    child.OnChangedEvent.Remove(this, &Parameter::OnChildChanged);
    Evaluate();
}

void Parameter::ChangeValue(float newValue) {
    if (IsFormula()) {
        Log::Error("Cannot modify value of formula parameter");
        return;
    }
    const float oldValue = std::exchange(value, newValue);
    ProcessValue();
    // Listeners get the rounded value: going from 2 to 3.4 with `Round` signals 2 and 3.
    TriggerChanged(oldValue, value);
}

void Parameter::Evaluate() {
    const float oldValue = std::exchange(value, Compute());
    ProcessValue();
    TriggerChanged(oldValue, value);
}

void Parameter::ProcessValue() {
    switch (valueProcessType) {
    case ValueType::Float: return;
    case ValueType::Ceil: value = static_cast<float>(CeilToInt(value)); return;
    case ValueType::Floor: value = static_cast<float>(FloorToInt(value)); return;
    case ValueType::Round: value = static_cast<float>(RoundToInt(value)); return;
    }
    throw std::out_of_range("unknown value type of parameter " + name);
}

int Parameter::RoundIntValue() const {
    return RoundToInt(value);
}

bool Parameter::CheckTakesChildren() const {
    if (!IsFormula()) Log::Error("Cannot modify child parameter of single parameter");
    return IsFormula();
}

float Parameter::Compute() const {
    const auto sum = [this](float total, std::size_t first) {
        for (std::size_t index = first; index < childParameters.size(); ++index) total += childParameters[index]->value;
        return total;
    };
    switch (type) {
    case ParameterType::Single:
    case ParameterType::SingleSavable: return value;
    case ParameterType::Sum: return sum(0, 0);
    // Without children a product is 1, while a sum is 0.
    case ParameterType::Mult: {
        float product = 1;
        for (const auto& child : childParameters) product *= child->value;
        return product;
    }
    // `at` throws when a child is missing. As the constructor already evaluates, this type and
    // `MultAdaptive` must be given their children there.
    case ParameterType::Div: return childParameters.at(0)->value / childParameters.at(1)->value;
    // The sum starts at 1 and skips the first child: children 100, 0.2 and 0.1 give 1.3 times 100,
    // which is 130.
    case ParameterType::MultAdaptive: return sum(1, 1) * childParameters.at(0)->value;
    }
    throw std::out_of_range("unknown type of parameter " + name);
}

} // namespace Quorvane2::inline ParameterSystem

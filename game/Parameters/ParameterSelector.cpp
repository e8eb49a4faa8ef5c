/*
 * Resolves a stat's name to its node in a given set and remembers the result, so that repeated
 * reads skip the search. The memory is weak and keeps neither the set nor the node alive.
 */
#include "game/Parameters/ParameterSelector.h"

#include "engine/Reflection/Describe.h"
#include "game/Parameters/Parameters.h"

namespace Quorvane2::inline ParameterSystem {

ENGINE_TYPE(ParameterSelector) {
    FIELD(parameterName);
    type.Shorthand("parameterName");
}

Parameter* ParameterSelector::Find(const Parameters* parameters) const {
    if (!parameters) return nullptr;
    // A failed search leaves null behind, so the next call searches again.
    if (_cachedParameters != parameters || !_cachedValue) {
        _cachedParameters = parameters;
        _cachedValue = parameters->Find(parameterName);
    }
    return _cachedValue.Get();
}

float ParameterSelector::ValueIn(const Parameters* parameters) const {
    const Parameter* parameter = IsValid() ? Find(parameters) : nullptr;
    return parameter ? parameter->Value() : 0;
}

void ParameterSelector::SetName(std::string name) {
    parameterName = std::move(name);
    // The remembered node belongs to the old name, and `Find` would go on returning it.
    Clear();
}

void ParameterSelector::Clear() {
    _cachedValue = nullptr;
    _cachedParameters = nullptr;
}

void ParameterSelector::Validate(Validation& check) const {
    if (IsValid() && !ParameterNames::Contains(parameterName)) {
        check.Fail("parameterName", fmt::format("there is no parameter '{}'", parameterName));
        // The words of a stat are terms named after it, and would be unknown too.
        check.Excuse("term", parameterName, "parameterName");
    }
}

} // namespace Quorvane2::inline ParameterSystem

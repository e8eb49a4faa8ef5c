/*
 * Builds the stat sheet from one table, which is included with a different `PARAMETER` macro for
 * each purpose. Creating the nodes fills both the named fields and `_parameters`, the list that
 * the searches walk.
 */
#include "game/Parameters/Parameters.h"

#include <algorithm>

#include "framework/DebugUtils/Nestrel.h"

namespace Quorvane2::inline ParameterSystem {

bool ParameterNames::Contains(std::string_view name) {
    // Inside `ParameterNames`, `field` is the constant from the header, so this expands to the
    // stats' names.
    static constexpr std::string_view Names[] = {
#define PARAMETER(field, ...) field,
#include "game/Parameters/ParameterTable.inc"
    };
    return std::ranges::find(Names, name) != std::end(Names);
}

void Parameters::Initialize(int baseHp) {
    _parameters.clear();
// The lines run in the table's order, so a stat that serves as a child must stand above the
// formula that uses it.
#define PARAMETER(field, name, type, rounding, value, ...) \
    field = Add(name, value, Parameter::ParameterType::type, Parameter::ValueType::rounding, {__VA_ARGS__});
#include "game/Parameters/ParameterTable.inc"
}

Parameter* Parameters::Find(std::string_view parameterName) const {
    if (parameterName.empty()) return nullptr;
    for (const auto& parameter : _parameters) {
        if (parameter->Name() == parameterName) return parameter.Get();
    }
    Nestrel::LogError(fmt::format("Parameter {} is not found", parameterName));
    return nullptr;
}

bool Parameters::IsAttachParameter(std::string_view parameterName) const {
    if (parameterName.empty()) return false;
    for (const auto& parameter : _parameters) {
        for (const auto& child : parameter->ChildParameters()) {
            // Any part of the name matches: "Rage" finds a child called "RageBuff".
            if (child->Name().find(parameterName) != std::string::npos) return true;
        }
    }
    return false;
}

Ref<Parameter> Parameters::Add(const char* name, float value, Parameter::ParameterType type,
                               Parameter::ValueType rounding, std::vector<Ref<Parameter>> children) {
    return _parameters.emplace_back(New<Parameter>(name, value, type, rounding, std::move(children)));
}

} // namespace Quorvane2::inline ParameterSystem

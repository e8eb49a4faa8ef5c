#pragma once

#include <string_view>
#include <vector>

#include "game/Parameters/Parameter.h"

namespace Quorvane2::inline ParameterSystem {

/// The names by which content picks a stat.
namespace ParameterNames {

#define PARAMETER(field, name, ...) inline constexpr auto field = name;
#include "game/Parameters/ParameterTable.inc"

bool Contains(std::string_view name);

} // namespace ParameterNames

/// The hero's stat sheet. Each line of ParameterTable.inc is a field: `parameters.FinalMaxHp->Value()`.
class Parameters : public Object {
public:
    /// Creates every node afresh.
    void Initialize(int baseHp);

    /// Null for an empty name, and with an error in the log for an unknown one.
    Parameter* Find(std::string_view parameterName) const;

    /// Whether a modifier whose name contains this text is applied to any stat.
    bool IsAttachParameter(std::string_view parameterName) const;

    const std::vector<Ref<Parameter>>& All() const { return _parameters; }

#define PARAMETER(field, ...) Ref<Parameter> field;
#include "game/Parameters/ParameterTable.inc"

private:
    Ref<Parameter> Add(const char* name, float value, Parameter::ParameterType type, Parameter::ValueType rounding,
                       std::vector<Ref<Parameter>> children);

    std::vector<Ref<Parameter>> _parameters;
};

/// Marks a text field that holds a parameter's name, for tools.
struct ParameterNameAttribute {};

} // namespace Quorvane2::inline ParameterSystem

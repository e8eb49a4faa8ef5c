#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Ref.h"
#include "engine/Reflection/Described.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline ParameterSystem {

class Parameter;
class Parameters;

/// Names one of the hero's stats and remembers where it found it. Content writes just the name.
class ParameterSelector {
public:
    ParameterSelector() = default;
    explicit ParameterSelector(std::string name) : parameterName(std::move(name)) {}

    bool IsValid() const { return !parameterName.empty(); }

    /// Null without a set. An unknown name is logged at every call.
    Parameter* Find(const Parameters* parameters) const;

    /// The stat's value; 0 when nothing is named or found.
    float ValueIn(const Parameters* parameters) const;

    bool IsName(std::string_view name) const { return parameterName == name; }
    const std::string& GetName() const { return parameterName; }
    void SetName(std::string name);

    /// Forgets the last lookup.
    void Clear();
    ParameterSelector CreateCopy() const { return ParameterSelector(parameterName); }

    void Validate(Validation& check) const;

private:
    DESCRIBED(ParameterSelector);

    std::string parameterName;
    mutable Weak<Parameter> _cachedValue;
    mutable Weak<const Parameters> _cachedParameters;
};

} // namespace Quorvane2::inline ParameterSystem

#pragma once

#include <string>

#include "framework/Variables/BaseVariable.h"

namespace Velmora::inline Variables {

template <class T>
using IReference = IVariable<T>;

/// A field that is either a constant or a variable: `3`, or `{useVariable: true, variable: lives}`.
template <class TVariable>
class BaseReference final : public IReference<typename TVariable::Payload> {
public:
    using T = TVariable::Payload;

    T Value() const override { return useVariable ? variable->Value() : constantValue; }

    void SetValue(T value) override {
        if (useVariable) {
            variable->SetValue(std::move(value));
        } else {
            constantValue = std::move(value);
        }
    }

    std::string ToString() const { return Any(Value()).ToString(); }

    void Validate(Validation& check) const {
        check.Require(!useVariable || variable, "variable", "must be set when useVariable is");
    }

    ENGINE_GENERIC(BaseReference, void) {
        type.Shorthand("constantValue");
        FIELD(useVariable);
        FIELD(constantValue);
        FIELD(variable);
    }

private:
    bool useVariable = false;
    T constantValue{};
    Ref<TVariable> variable;
};

} // namespace Velmora::inline Variables

#pragma once

#include <vector>

#include "game/Parameters/ParameterModify.h"
#include "game/Parameters/Passive.h"

namespace Quorvane2::inline ParameterSystem {

/// Changes the actor's stats while it is attached.
class ParameterModifyPassive : public Passive {
public:
    /// With the first modifier's value in place of {0}.
    std::string GetDesc() const override;

    void Validate(Validation& check) const override;

protected:
    void OnAttach() override;
    void OnDetach() override;

private:
    DESCRIBED(ParameterModifyPassive);

    std::vector<Ref<ParameterModify>> parameterModifies;
};

} // namespace Quorvane2::inline ParameterSystem

#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {

/// Marks a skill that only ends by handing over to the next of its combo, and so may not be the last.
class ILeadInSkill {
protected:
    virtual ~ILeadInSkill() = default;
};

} // namespace Quorvane2::inline Skills

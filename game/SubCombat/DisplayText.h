#pragma once

#include <string>

#include "game/Namespaces.h"

namespace Quorvane2::inline Actors {
class IActor;
}

namespace Quorvane2::inline SubCombat {

/// The label of a skill or a sub-action. Content writes just the text.
struct DisplayText {
    std::string text;

    bool ShouldDisplay() const { return !text.empty(); }

    /// Hands it to the actor, if there is one, as a skill text.
    void Display(IActor* actor) const;
};

} // namespace Quorvane2::inline SubCombat

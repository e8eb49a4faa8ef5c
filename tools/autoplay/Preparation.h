#pragma once

#include <string>

#include "engine/Core/Runtime.h"

namespace Autoplay {

/// What a save must hold before a run can start somewhere other than at the beginning.
struct Preparation {
    std::string heroClass; ///< Its name in the roster; empty keeps the current one.
    int level = 0;         ///< Above 0: that level, gear to match, and every mission and threat open.
};

/// Writes it to the save in an engine run of its own. Throws for a class that is not in the roster.
void PrepareSave(const Engine::RuntimeSettings& settings, const Preparation& wanted);

} // namespace Autoplay

#pragma once

#include <cmath>
#include <string>

#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Skills {

/// What an artifact gives at a power: its base stat, grown by `levelScale` with each level after the first.
inline float ArtifactValue(float baseStat, float levelScale, int power) {
    return baseStat * std::pow(levelScale, static_cast<float>(power - 1));
}

/// The text of a term, with the value to two decimals in its slot.
inline std::string DescribeArtifact(const std::string& term, float value) {
    return Format(Localization::Translate(term), Format("{0:0.00}", value));
}

} // namespace Quorvane2::inline Skills

#pragma once

#include <string>

#include "game/Namespaces.h"

namespace Quorvane2::inline ParameterSystem {

/// A designed value with the texts that show it to the player. Content may write just the number.
struct FormattedValue {
    float baseValue = 0;
    std::string descFormat; ///< Term of a sentence whose {0} is the formatted value.
    std::string title;
    std::string valueDescFormat; ///< Pattern of the value alone, such as "+{0:0%}".
    float offset = 0;            ///< Added before formatting.
    bool isAbs = false;

    /// Both are empty when their pattern, or its translation, is missing.
    std::string GetValueFormat(float value) const;
    std::string GetFullDescFormat(float value) const;

    const std::string& GetTitle() const { return title; }
    float GetBaseValue() const { return baseValue; }
    void SetBaseValue(float value) { baseValue = value; }

    /// True when there is no sentence.
    bool CheckTitle() const { return descFormat.empty(); }
};

} // namespace Quorvane2::inline ParameterSystem

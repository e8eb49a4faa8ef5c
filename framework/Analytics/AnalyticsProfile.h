#pragma once

#include <cstdint>
#include <string>

#include "framework/Namespaces.h"

namespace Velmora::inline AnalyticsSystem {

/// What analytics tell of the player, which the game's profile knows.
class IAnalyticsProfile {
public:
    virtual int SoulFragment() const = 0;
    virtual std::int64_t TotalSoulFragment() const = 0;
    virtual int PremiumCurrency() const = 0;
    virtual std::int64_t TotalPremiumCurrency() const = 0;

    /// Names the current hero and its level; empty without one.
    virtual std::string CurrentHeroLog() const = 0;

protected:
    ~IAnalyticsProfile() = default;
};

} // namespace Velmora::inline AnalyticsSystem

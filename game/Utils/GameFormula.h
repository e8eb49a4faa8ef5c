#pragma once

#include "game/Namespaces.h"

namespace Quorvane2::inline Utils {

namespace GameFormula {

/// All the experience that a hero needs from the start to reach `level`.
double GetPlayerEXPRequired(int level);

/// The hero power that suits a threat.
int GetShaperPower(int threat);

/// A random item level for a reward.
int GetGearPower(int threat, int heroPower);

} // namespace GameFormula

namespace ShopUtils {

/// The size of the trading shop's daily stock.
int GetGearTotal(int missionCompleted);

} // namespace ShopUtils

} // namespace Quorvane2::inline Utils

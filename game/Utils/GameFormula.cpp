/*
 * Works out experience totals, reward levels and shop stock from fixed tables and a cubic curve.
 * Gear power reads the shaper table backwards to find the hero's tier, then combines that with the
 * threat.
 */
#include "game/Utils/GameFormula.h"

#include <algorithm>
#include <array>

#include "framework/Utils/CryptoRandom.h"
#include "game/Utils/GameConstants.h"

namespace Quorvane2::inline Utils {

namespace {

constexpr float ExpCoeffA = 60;
constexpr float ExpCoeffB = 6;

constexpr int LastThreat = GameConstants::ThreatPerDifficulty - 1;
constexpr std::array ShaperPower{1, 4, 10, 16, 22, 27, 33};

/// By the lower of the hero's tier and the threat.
constexpr std::array MinGearPower{1, 6, 12, 18, 24, 30, 35};

/// By the sum of the two; never reached itself.
constexpr std::array MaxGearPower{8, 11, 13, 16, 19, 22, 25, 28, 31, 34, 37, 40, 43};

} // namespace

// The curve itself gives 0 at level 1: 266 + 1 + 33 - 300. Level 2 needs 532 + 8 + 132 - 300 =
// 372.
double GameFormula::GetPlayerEXPRequired(int level) {
    if (level == 0) return -1;
    if (level == 1) return 0;
    const auto l = static_cast<float>(level);
    return (300 - ExpCoeffA * 0.5f + ExpCoeffB * 2 / -3) * l +
           (ExpCoeffB / 6 * (l * l * l) + (ExpCoeffA + ExpCoeffB) * 0.5f * (l * l)) - 300;
}

int GameFormula::GetShaperPower(int threat) {
    return ShaperPower[std::clamp(threat, 0, LastThreat)];
}

int GameFormula::GetGearPower(int threat, int heroPower) {
    // The tier is the highest threat whose shaper power the hero has. Hero power 17 gives tier 3,
    // and with threat 3 the roll runs from 18 to 24, just under `MaxGearPower[6]`.
    int tier = LastThreat;
    while (tier > 0 && heroPower < GetShaperPower(tier)) --tier;
    threat = std::clamp(threat, 0, LastThreat);
    return CryptoRandom::Range(MinGearPower[std::min(tier, threat)], MaxGearPower[tier + threat]);
}

int ShopUtils::GetGearTotal(int missionCompleted) {
    constexpr int MostGear = 20;
    // The integer division rounds down to an even number: 5 missions give 4 + 2 = 6. The outer
    // limit matters at 20, which would otherwise give 22.
    return std::min(MostGear, std::clamp(missionCompleted, 0, MostGear) / 2 * 2 + 2);
}

} // namespace Quorvane2::inline Utils

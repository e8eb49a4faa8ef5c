/*
 * Reads and grows flag lists without stepping outside them, and reduces a weighted draw to a
 * single index.
 */
#include "game/Utils/Tables.h"

#include "framework/Utils/SimpleMath.h"

namespace Quorvane2::inline Utils {

bool FlagAt(const std::vector<bool>& flags, int index) {
    return index >= 0 && index < std::ssize(flags) && flags[index];
}

void SetFlag(std::vector<bool>& flags, std::size_t index) {
    // Setting flag 4 in a list of two grows it to five, with flags 2 and 3 false.
    if (index >= flags.size()) flags.resize(index + 1);
    flags[index] = true;
}

int DrawIndex(const std::vector<int>& weights) {
    const std::vector<int> drawn = SimpleMath::GetWeightedRandomIndices(weights.size(), weights, 1, true);
    return drawn.empty() ? -1 : drawn.front();
}

} // namespace Quorvane2::inline Utils

/*
 * Turns an item's level into a growth factor for its stat and into a penalty for a hero of too low
 * a level. Growth comes from three tables of steps, one each for ranged weapons, armour and
 * everything else, and GetMultStat multiplies what GetCurMult reads from them. Validate guards the
 * order of steps on which that reading depends.
 */
#include "game/Items/EquipmentStatManager.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "game/Data/PlayPersistentDataSO.h"

namespace Quorvane2::inline Items {

ENGINE_TYPE(EquipmentMultStat) {
    FIELD(minLevel);
    FIELD(statMul);
}

ENGINE_TYPE(EquipmentStatManager, BaseSO) {
    FIELD(playPersistentDataSo).Default("profile/player");
    FIELD(weaponMultStats);
    FIELD(armorMultStats);
    FIELD(offWeaponMultStats);
    FIELD(levelToPenalty);
    FIELD(penaltyMult);
    FIELD(maxPenalty);
}

float EquipmentStatManager::GetMultStat(SlotIndex slotTarget, int level) const {
    float product = 1;
    // Level 1 is the base, so the product starts at 2: with a factor of 1.1 throughout, level 3
    // gives 1.1 * 1.1 = 1.21, and level 1 or less gives 1.
    for (int step = 2; step <= level; ++step) product *= GetCurMult(step, slotTarget);
    return product;
}

float EquipmentStatManager::GetCurMult(int level, SlotIndex slotTarget) const {
    const auto& steps = slotTarget == SlotIndex::RangeWeapon ? offWeaponMultStats
                        : slotTarget == SlotIndex::Armor     ? armorMultStats
                                                             : weaponMultStats;
    // Searching from the back finds the highest step already reached, which holds only while the
    // steps are sorted by minLevel. A level below them all takes the first step.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->minLevel <= level) return step->statMul;
    }
    return steps.empty() ? 1 : steps.front().statMul;
}

float EquipmentStatManager::GetPenalty(int level) const {
    if (!playPersistentDataSo->CurrentCharacterClass()) return 0;
    const int excess = level - (playPersistentDataSo->CharacterClassLevel() + levelToPenalty);
    // With the defaults, a class level of 10 bears items up to 25; level 30 loses 5 * 0.03 = 0.15,
    // and from level 50 on the loss stays at 0.75.
    return excess <= 0 ? 0 : std::min(maxPenalty, penaltyMult * static_cast<float>(excess));
}

void EquipmentStatManager::Validate(Validation& check) const {
    BaseSO::Validate(check);
    const auto requireSteps = [&](const std::vector<EquipmentMultStat>& steps, std::string_view field) {
        check.Require(!steps.empty() && std::ranges::is_sorted(steps, {}, &EquipmentMultStat::minLevel), field,
                      "need at least one step, in order of level");
    };
    requireSteps(weaponMultStats, "weaponMultStats");
    requireSteps(armorMultStats, "armorMultStats");
    requireSteps(offWeaponMultStats, "offWeaponMultStats");
}

} // namespace Quorvane2::inline Items

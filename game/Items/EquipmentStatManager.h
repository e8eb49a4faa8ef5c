#pragma once

#include <vector>

#include "framework/Core/BaseSO.h"
#include "game/Items/ItemTypes.h"

namespace Quorvane2::inline Data {
class PlayPersistentDataSO;
}

namespace Quorvane2::inline Items {

/// From `minLevel` on, each level multiplies the stat by `statMul`.
struct EquipmentMultStat {
    int minLevel = 0;
    float statMul = 1;
};

/// How an item's level scales its stat.
class EquipmentStatManager : public BaseSO {
public:
    static constexpr int MaxLevel = 80;

    /// All steps up to `level` together, and the one step onto it.
    float GetMultStat(SlotIndex slotTarget, int level) const;
    float GetCurMult(int level, SlotIndex slotTarget) const;

    /// The fraction that an item of this level loses in the hands of the current hero.
    float GetPenalty(int level) const;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(EquipmentStatManager);

    Ref<PlayPersistentDataSO> playPersistentDataSo;
    std::vector<EquipmentMultStat> weaponMultStats;
    std::vector<EquipmentMultStat> armorMultStats;
    std::vector<EquipmentMultStat> offWeaponMultStats;
    int levelToPenalty = 15;
    float penaltyMult = 0.03f;
    float maxPenalty = 0.75f;
};

} // namespace Quorvane2::inline Items

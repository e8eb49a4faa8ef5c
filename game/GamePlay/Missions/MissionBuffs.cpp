/*
 * Describes the mission buffs to the reflection system and words the drop bonus for display; the
 * counting and the limits are applied by the code that drops loot.
 */
#include "game/GamePlay/Missions/MissionBuffs.h"

#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(MissionBuffType, Drop, HP, ATK);

ENGINE_TYPE(MissionBuff, BaseSO) {
    FIELD(type).Named("buffType");
}

ENGINE_TYPE(MissionDropBuff, MissionBuff) {
    FIELD(value);
    FIELD(rewardType);
    FIELD(targetClass);
    FIELD(equipmentTypes);
    FIELD(descFormat).Term();
}

ENGINE_TYPE(MissionDropCounter, MissionBuff) {}

ENGINE_TYPE(MissionDropClassConstraint, MissionDropCounter) {
    // A maxCount of 0 is satisfied from the start, as the count begins at 0.
    FIELD(maxCount).AtLeast(0);
}

ENGINE_TYPE(MissionDropSourceConstraint, MissionDropCounter) {
    FIELD(maxDrop).AtLeast(0);
    FIELD(dropSource);
    FIELD(targetType);
}

std::string MissionDropBuff::GetDescription() const {
    // A value of 0.25 is shown as 25.
    return Format(Localization::Translate(descFormat), value * 100);
}

} // namespace Quorvane2::inline GamePlay

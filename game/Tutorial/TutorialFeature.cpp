/*
 * Describes to reflection the record of tutorial restrictions and the object that carries it; both
 * are plain data, without logic here.
 */
#include "game/Tutorial/TutorialFeature.h"

#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Tutorials {

ENGINE_TYPE(TutorialFeatureData) {
    FIELD(priority);
    FIELD(disableEXP);
    FIELD(disableAIChase);
    FIELD(preventPatrol);
    FIELD(invinciblePlayer);
    FIELD(disableEquipBtn);
    FIELD(disableDrop);
}

ENGINE_TYPE(TutorialFeature, BaseSO) {
    FIELD(value);
}

} // namespace Quorvane2::inline Tutorials

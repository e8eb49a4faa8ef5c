#pragma once

#include "framework/Core/BaseSO.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline Tutorials {

/// What a tutorial holds back while it teaches.
struct TutorialFeatureData {
    int priority = 0; ///< An enemy's own record exempts it from a restriction unless its priority is lower.
    bool disableEXP = false;
    bool disableAIChase = false;
    bool preventPatrol = false;
    bool invinciblePlayer = false;
    bool disableEquipBtn = false;
    bool disableDrop = false;
};

/// The restrictions that are in force.
class TutorialFeature : public BaseSO {
public:
    TutorialFeatureData value;
};

} // namespace Quorvane2::inline Tutorials

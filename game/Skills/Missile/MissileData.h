#pragma once

#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {
class MissileFlyAction;
}

namespace Quorvane2::inline Skills {

/// What to fire: a missile's body, and the steps that give it its behaviour. Each step is optional.
struct MissileData {
    Ref<Missile> missileTemplate;
    Ref<MissileFlyAction> flyAction; ///< Every frame.
    Ref<SubAction> hitAction;        ///< At each living taker it touches.
    Ref<SubAction> shootAction;      ///< At the launch.
    Ref<SubAction> despawnAction;    ///< At the end, however that comes.

    /// Spawns the missile and launches it. `onHitAction` is called when it ends.
    Missile& CreateMissile(Pools& pools, const MissileSetupData& setupData, const DamageSourceData& sourceData,
                           Delegate<> onHitAction = {}) const;
    void SetupMissile(Missile& missile, const MissileSetupData& setupData, const DamageSourceData& sourceData,
                      Delegate<> onHitAction = {}) const;
};

} // namespace Quorvane2::inline Skills

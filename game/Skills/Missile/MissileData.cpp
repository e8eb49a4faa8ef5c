/*
 * Turns missile data into a flying missile: one call takes a body from the pools, and the other
 * sets up and launches a body the caller already has.
 */
#include "game/Skills/Missile/MissileData.h"

#include "engine/Reflection/Describe.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Skills/Missile/Missile.h"
#include "game/SubActions/Missile/MissileFlyAction.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(MissileData) {
    FIELD(missileTemplate).Required();
    FIELD(flyAction);
    FIELD(hitAction);
    FIELD(shootAction);
    FIELD(despawnAction);
}

Missile& MissileData::CreateMissile(Pools& pools, const MissileSetupData& setupData, const DamageSourceData& sourceData,
                                    Delegate<> onHitAction) const {
    Missile& missile = pools.Spawn(missileTemplate);
    SetupMissile(missile, setupData, sourceData, std::move(onHitAction));
    return missile;
}

void MissileData::SetupMissile(Missile& missile, const MissileSetupData& setupData, const DamageSourceData& sourceData,
                               Delegate<> onHitAction) const {
    // The launch must come second: the setup hands the missile its actions, launch data and end
    // callback, and the missile does not count as flying until it is shot.
    missile.Setup(*this, setupData, sourceData, std::move(onHitAction));
    missile.Shoot();
}

} // namespace Quorvane2::inline Skills

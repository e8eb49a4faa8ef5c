#pragma once

#include <functional>

#include "engine/Scene/Transform.h"
#include "game/Actor/IActor.h"

namespace Quorvane2::inline Skills {
class Missile;

/// What a missile is told when it is set up.
struct MissileSetupData {
    Ref<IActor> actor;
    Vec3 source; ///< The launch point.
    Vec3 direction;
    Ref<IDamageTaker> target;
    Vec3 targetPos;
    float range = 0;
    float radiusBonus = 0;
};

} // namespace Quorvane2::inline Skills

// The records that owners supply to their sub-actions.
namespace Quorvane2::inline SubActions {

struct AreaOfEffectActionData {
    Ref<Transform> followTarget;
    Vec3 position;
    DamageSourceData sourceData;
    float radiusBonus = 0;
};

struct AreaOfEffectWallActionData {
    Ref<Transform> transform; ///< What the wall is laid behind.
    DamageSourceData sourceData;
    std::function<bool()> stopCondition;
    float range = 0;
    Vec3 direction;
};

struct ClusterBombActionData {
    Vec3 position;
    Ref<IActor> actor;
    DamageSourceData sourceData;
    float radiusBonus = 0;
};

struct DelayActionData {
    Vec3 position;
    Ref<IActor> actor;
    DamageSourceData sourceData;
};

struct ExplodeActionData {
    Vec3 position;
    Vec3 warningPosition;
    float radiusBonus = 0;
    DamageSourceData sourceData;
    DamageConfig customDamage;
    bool useCustomDamage = false;
};

struct HealActionData {
    Ref<IActor> actor;
    float damage = 0; ///< What a heal that is based on damage is a share of.
};

struct MissileSetupActionData {
    Ref<Missile> missile;
    MissileSetupData setupData;
};

struct MissileHitActionData {
    Ref<IDamageTaker> damageTaker; ///< Empty for the ground or a wall.
    Vec3 hitPosition;
    Vec3 hitDirection;
    Vec3 hitNormal;
    DamageSourceData sourceData;
};

struct RangedAttackActionData {
    Ref<IActor> actor;
    DamageSourceData sourceData;
    Vec3 direction;
};

} // namespace Quorvane2::inline SubActions

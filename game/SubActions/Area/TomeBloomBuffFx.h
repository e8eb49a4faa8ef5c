#pragma once

#include "framework/Core/BaseMono.h"
#include "game/Actor/Player/PlayerBuffs.h"

namespace Quorvane2::inline SubActions {

/// What the tome of bloom gives a pet.
struct TomeBloomBuff : TimedBuff {
    float damageBonus = 0;
    float damageReductionBonus = 0;
    float attackSpeedBonus = 0;
    float healRateBonus = 0; ///< The share of its hit points that it regains in a second.

    float DamageBonus() const { return WhileValid(damageBonus); }
    float DamageReductionBonus() const { return WhileValid(damageReductionBonus); }
    float AttackSpeedBonus() const { return WhileValid(attackSpeedBonus); }
    float HealRateBonus() const { return WhileValid(healRateBonus); }
};

/// Shows a part for each bonus that such a buff has.
class TomeBloomBuffFx : public BaseMono {
public:
    /// `pos` is local.
    void Setup(const TomeBloomBuff& buff, const Vec3& pos);

private:
    DESCRIBED(TomeBloomBuffFx);

    Ref<Transform> masterTransform;
    Ref<SceneObject> damageBuff;
    Ref<SceneObject> damageReductionBuff;
    Ref<SceneObject> atkSpeedBuff;
    Ref<SceneObject> healBuff;
};

} // namespace Quorvane2::inline SubActions

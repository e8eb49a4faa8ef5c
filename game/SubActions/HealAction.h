#pragma once

#include "game/SubActions/SubAction.h"
#include "game/SubActions/SubActionData.h"

namespace Quorvane2::inline SubActions {

enum class HealActionType { BaseOnMaxHp, BaseOnDamage, FixedAmount };

/// Heals the actor that it is triggered with.
class HealAction : public SubAction {
public:
    using Type = HealActionType;

    void Trigger(Object& target, IActor* actor) override;

private:
    DESCRIBED(HealAction);

    Type type = Type::BaseOnMaxHp;
    bool evenDead = false;
    float capHpRatio = 1; ///< No heal for an actor that has this share of its hit points.
    float amount = 0;     ///< A share, or for `FixedAmount` hit points.
    float capHeal = 1;    ///< The largest share of the maximum that one heal gives.
    float interval = -1;  ///< Seconds between two heals that have an effect.

    float _lastTimeHeal = 0;
};

} // namespace Quorvane2::inline SubActions

/*
 * Heals an actor by a share of its maximum hit points, a share of the damage in the target's data
 * or a fixed amount, each capped by a share of the maximum.
 */
#include "game/SubActions/HealAction.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline SubActions {

ENGINE_ENUM(HealActionType, BaseOnMaxHp, BaseOnDamage, FixedAmount);

ENGINE_TYPE(HealAction, SubAction) {
    FIELD(type).Named("healType");
    FIELD(evenDead);
    FIELD(capHpRatio).Within(0, 1);
    FIELD(amount).AtLeast(0);
    FIELD(capHeal).AtLeast(0);
    FIELD(interval);
}

void HealAction::Trigger(Object& target, IActor* actor) {
    const std::optional<HealActionData> data = TryGet<HealActionData>(target);
    if (!actor || actor->Destroyed() || (!actor->Alive() && !evenDead)) return;
    // The default interval of -1 switches the wait off.
    if (actor->HpRatio() >= capHpRatio || Time::Now() - _lastTimeHeal < interval) return;

    const float maxHp = actor->MaxHp();
    HealData heal{.revive = evenDead, .activeFx = true, .hpText = true};
    switch (type) {
    case Type::BaseOnMaxHp: heal.amount = maxHp * std::min(amount, capHeal); break;
    case Type::BaseOnDamage:
        if (!data) return;
        // With 200 damage, an amount of 0.1, 100 maximum hit points and a capHeal of 0.15, the 20
        // asked for is cut to 15.
        heal.amount = std::min(data->damage * amount, maxHp * capHeal);
        break;
    case Type::FixedAmount:
        heal.amount = std::min(amount, maxHp * capHeal);
        heal.isPlaySound = true;
        break;
    default: throw std::out_of_range("type");
    }
    // A heal that restores nothing does not start the interval, so the next trigger may try again
    // at once.
    if (actor->Heal(heal) > 0) _lastTimeHeal = Time::Now();
}

} // namespace Quorvane2::inline SubActions

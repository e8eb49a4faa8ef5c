#pragma once

#include "framework/Events/BaseEventListener.h"
#include "game/Combat/IDamageTaker.h"

namespace Quorvane2::inline Events {

/// A hit that is about to be evaluated. Whatever its listeners change in it counts.
class EvaluateDamageData : public Object {
public:
    EvaluateDamageData(CombinedDamageData hit, IDamageTaker& target)
        : combinedDamageData(std::move(hit)), damageTarget(target) {}

    CombinedDamageData combinedDamageData;
    Ref<IDamageTaker> damageTarget;
};

/// A hit that has been applied.
struct PostApplyDamageData {
    FinalDamageData finalDamageData;
};

/// One tick of a status effect.
struct TakeStatusEffectDamageData {
    StatusEffectType type = StatusEffectType::None;
    int damage = 0;
    Ref<IDamageTaker> damageTaker;
};

class EvaluateDamageEvent : public BaseEvent<Ref<EvaluateDamageData>> {};
class PostApplyDamageEvent : public BaseEvent<PostApplyDamageData> {};
class TakeStatusEffectDamageEvent : public BaseEvent<TakeStatusEffectDamageData> {};

using PostApplyDamageEventResponse = BaseEventResponse<PostApplyDamageData>;
class PostApplyDamageEventListener : public BaseEventListener<PostApplyDamageEvent> {};

} // namespace Quorvane2::inline Events

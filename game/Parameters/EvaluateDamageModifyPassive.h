#pragma once

#include "game/Actor/ActorType.h"
#include "game/Combat/DamageEvents.h"
#include "game/Parameters/Passive.h"

namespace Quorvane2::inline ParameterSystem {

/// While attached, changes hits by one rule before their target evaluates them.
class EvaluateDamageModifyPassive : public Passive, public IEventListener<Ref<EvaluateDamageData>> {
public:
    enum class Type {
        ApplyDamageByCurrentHpEnemy,    ///< Adds `value` of the target's hit points.
        ExtendDamageDotDuration,        ///< A dagger hit lengthens damage over time by `value`.
        AxeBonusDamageWhenBleeding,     ///< An axe hit on a bleeding target gains `value`.
        PainCycle,                      ///< `value` for each of bleed, poison and burn, and once more for all three.
        AxeApplyDamageByCurrentHpEnemy, ///< The axe's finisher adds `value` of its hit points; `value2` of a leader's.
        DaggerRefreshLastStatusEffect,  ///< A dagger hit adds `value` stacks to all damage over time.
        WeaponBonusCriticalChanceByHp,  ///< At or below the ratio `value`, melee gains `value2` critical chance.
        NormalAttackInstantKill,        ///< Melee kills outright; a leader takes `value` times the damage.
        PetAttackCinchEnemyBonus        ///< A hit on a cinched target gains `value`.
    };

    std::string GetDesc() const override;

    void ListenEvents() override;
    void StopListenEvents() override;
    void OnEventRaised(const Ref<EvaluateDamageData>& data) override;

protected:
    void OnAttach() override {}
    void OnDetach() override {}

private:
    DESCRIBED(EvaluateDamageModifyPassive);

    bool Qualifies(const CombinedDamageData& hit, const IDamageTaker& target) const;
    void ApplyRule(CombinedDamageData& hit, IDamageTaker& target) const;

    Ref<EvaluateDamageEvent> ev;
    Type type = Type::ApplyDamageByCurrentHpEnemy;
    StatusEffectType targetStatusEffectType{};
    float chance = 1;
    float value = 0.5f;
    float value2 = 0.5f;
    float value3 = 0.5f;
    ActorType damageSourceType = ActorType::Player;
    ActorType damageTargetType = ActorType::Enemy;
    bool skipCheckOwner = false; ///< Other actors' hits qualify too.
    bool overrideDesc = false;   ///< The description's {0} is the chance, by `descChanceFormat`.
    std::string descChanceFormat;
};

} // namespace Quorvane2::inline ParameterSystem

#pragma once

#include "game/Actor/Actor.h"

namespace Testing {

/// A fighter that stands and takes it. It reacts to hits as an enemy does, and a test sets its stats.
class TrainingDummy : public Quorvane2::Actor {
public:
    /// Which dead state it has.
    enum class Death { Explode, FallAndExplode, Dissolve };

    struct Stats {
        float maxHp = 1000;
        int weaponDamage = 10;
        float evade = 0;
        float damageReduction = 0;
        float finalDamageTakenBonus = 0;
        float damageReflection = 0;
    };

    Stats stats;
    Death death = Death::Explode;

    /// Every hit that it has landed, and that has landed on it.
    std::vector<Quorvane2::DealtDamage> dealt;
    std::vector<Quorvane2::FinalDamageData> hits;

    float HpLost() const { return MaxHp() - Hp(); }

    float MaxHp() const override { return stats.maxHp; }
    int WeaponDamage() const override { return stats.weaponDamage; }
    float Evade() const override { return stats.evade; }
    float DamageReduction() const override { return stats.damageReduction; }
    float FinalDamageTakenBonus() const override { return stats.finalDamageTakenBonus; }
    float DamageReflection() const override { return stats.damageReflection; }
    void OnDealDamageToEnemy(const Quorvane2::DealtDamage& damage) override { dealt.push_back(damage); }

protected:
    void InitStateMachine() override;
    Quorvane2::HitType ApplyFinalDamage(const Quorvane2::FinalDamageData& hit) override;
};

} // namespace Testing

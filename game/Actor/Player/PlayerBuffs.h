#pragma once

#include "game/Combat/DamageConfig.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Actors {

/// A bonus that counts for as long as its duration is above 0. Granting one again overwrites the time that is left.
struct TimedBuff {
    float duration = 0;

    bool IsValid() const { return duration > 0; }

    /// Counts a running buff down. Returns whether it has run out just now.
    bool Tick(float deltaTime) {
        if (!IsValid()) return false;
        duration -= deltaTime;
        return !IsValid();
    }

protected:
    float WhileValid(float bonus) const { return IsValid() ? bonus : 0; }
};

// Every hero's. They are made from their duration: `MushroomBuff{{8}}`.

struct MushroomBuff : TimedBuff {
    float AttackSpeedBonus() const { return WhileValid(0.5f); }
    float MovementSpeedBonus() const { return WhileValid(0.2f); }
};

struct DefenseBuff : TimedBuff {
    float DamageReduce() const { return WhileValid(0.6f); }
};

struct AppleBuff : TimedBuff {
    float HealPercentPerSecond() const { return WhileValid(0.1f); }
};

struct StrengthPotionBuff : TimedBuff {
    float DamageBonus() const { return WhileValid(0.5f); }
};

struct GuardingBuff : TimedBuff {
    float DamageReduce() const { return WhileValid(0.15f); }
};

struct BloodEchoBuff : TimedBuff {
    float ReflectAoe() const { return WhileValid(0.25f); }
};

struct FlameGodBuff : TimedBuff {
    float MoveSpeedBonus() const { return WhileValid(0.3f); }
};

// The flayer's

struct RitualDaggerBuff : TimedBuff {
    float DamageReduction() const { return WhileValid(0.3f); }
    float LifeSteal() const { return WhileValid(0.15f); }
};

struct FlayerKillEnemyBuff : TimedBuff {
    float WeaponDamageBonus() const { return WhileValid(0.3f); }
};

struct LastVengeanceBuff : TimedBuff {
    float DamageBonus() const { return WhileValid(1); }
    float DamageReflection() const { return WhileValid(1); }
};

// The huntress's

struct PotionMasteryBuff : TimedBuff {
    float HealPercentPerSecond() const { return WhileValid(0.015f); }
};

struct AmuletBuffBonus : TimedBuff {
    float HealPercentPerSecond() const { return WhileValid(0.01f); }
};

struct SecondWindBuff : TimedBuff {
    float MoveSpeedBonus() const { return WhileValid(0.3f); }
};

/// Puts a status effect on a number of melee hits.
class CrownFlameBuff {
public:
    CrownFlameBuff() = default;
    CrownFlameBuff(int count, const StatusEffectData& statusEffectData, Skill* skillOwner)
        : _count(count), _statusEffectData(statusEffectData), _skillOwner(skillOwner) {}

    int Count() const { return _count; }
    bool IsValid() const { return _count > 0; }
    const StatusEffectData& GetStatusEffectData() const { return _statusEffectData; }

    /// Uses up hits. The skill that granted it gets custom event 0 when none are left.
    void Tick(int value) {
        _count -= value;
        if (!IsValid() && _skillOwner && _skillOwner->Performing()) _skillOwner->OnCustomEvent(0);
    }

private:
    int _count = 0;
    StatusEffectData _statusEffectData;
    Ref<Skill> _skillOwner;
};

} // namespace Quorvane2::inline Actors

#pragma once

#include <string>

#include "game/GamePlay/Rewards/IDropExecutor.h"
#include "game/GamePlay/Rewards/RewardConfig.h"
#include "game/Helper/EffectDrivers.h"
#include "game/Items/EquipmentData.h"
#include "game/Skills/Artifacts/ArtifactSkill.h"
#include "game/SubActions/Area/TomeBloomBuffFx.h"

namespace Quorvane2::inline Skills {

enum class EffectBuffType { MushroomBuff, DefenseBuff, Totem, BloodEchoBuff };

/// Gives the hero one of its timed buffs.
class ArtifactBuffSkill : public ArtifactSkill {
public:
    float GetDurationEffect() const { return DurationBonusFlat() + Value(durationMult); }
    std::string GetDesc() const override { return DescribeArtifact(desc, GetDurationEffect()); }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(ArtifactBuffSkill);

    EffectBuffType effectBuffType = EffectBuffType::MushroomBuff;
    float durationMult = 0;
};

/// The flayer wounds himself, and is the tougher for it.
class ArtifactRitualDaggerBuffSkill : public ArtifactSkill {
public:
    float GetDurationEffect() const { return Value(durationMult); }
    float GetDamageDot() const { return ArtifactValue(baseDotDamage, damageDotMult, Power()); }
    float DurationBonus() const override {
        return ArtifactSkill::DurationBonus() + OwnerValue(ritualCoolDownBonusParam);
    }
    std::string GetDesc() const override { return DescribeArtifact(desc, GetDurationEffect()); }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(ArtifactRitualDaggerBuffSkill);

    float durationMult = 1.005f;
    DamageConfig damageConfig;
    ParameterSelector coolDownSpecialParam; ///< The share by which it hastens the other artifacts.
    ParameterSelector ritualCoolDownBonusParam;
    Ref<EquipmentData> ritualDaggerData; ///< Its own item.
    float baseDotDamage = 2;
    float damageDotMult = 1.05f;
};

/// Scatters pickups around its owner.
class ArtifactSpawnItemSkill : public ArtifactSkill {
public:
    std::string GetDesc() const override { return Localization::Translate(desc); }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(ArtifactSpawnItemSkill);

    Ref<IDropExecutor> dropConfig;
    RewardConfig rewardConfig;
    int minDrop = 5;
    int maxDrop = 10;
};

/// Plants a totem that heals the allies within its range, pulse by pulse.
class ArtifactTotemSkill : public ArtifactSkill {
public:
    float GetHpEffect() const { return Value(multHp); }
    std::string GetDesc() const override { return DescribeArtifact(desc, GetHpEffect()); }
    void Validate(Validation& check) const override;

protected:
    Routine IEPerform() override;
    void DoStop() override { _fxObj.Despawn(*pools); }

private:
    DESCRIBED(ArtifactTotemSkill);

    void HealAround(const Vec3& center, const HealData& heal) const;

    Ref<SequenceParticleGo> effect;
    float effectDuration = 10;
    float effectInterval = 0.5f;
    float multHp = 1.07f;

    Lease<SequenceParticleGo> _fxObj;
};

/// Puts a status effect on the huntress's next melee hits, and is in use until they are spent.
class CrownFlameBuffSkill : public ArtifactSkill {
public:
    float GetDamageBonus() const { return Value(levelScale); }
    std::string GetDesc() const override { return DescribeArtifact(desc, GetDamageBonus()); }
    void OnCustomEvent(int index) override;
    void Validate(Validation& check) const override;

protected:
    void OnAttach() override;
    void PrepareSkill() override;
    Routine IEPerform() override;

private:
    DESCRIBED(CrownFlameBuffSkill);

    int buffCount = 0;
    StatusEffectType statusEffectType = StatusEffectType::None;
    float statusInterval = 0;
    float levelScale = 0;
    ParameterSelector crownFlameCooldownBonus;
    ParameterSelector crownFlameDamageBonus;

    StatusEffectData _statusEffectData;
    bool _isCompleted = false;
};

/// Blesses the nearest pets, each with one bonus out of four.
class TomeBloomBuffSkill : public ArtifactSkill {
public:
    float GetDuration(float baseDuration, int level) const { return ArtifactValue(baseDuration, levelScale, level); }
    std::string GetDesc() const override { return DescribeArtifact(desc, Value(levelScale)); }
    int AllyBuffCount() const { return allyBuffCount; }

    /// Whether it reaches every pet.
    bool IsBuffAll() const;

    /// Draws afresh at every call.
    TomeBloomBuff GetBuffData() const;

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(TomeBloomBuffSkill);

    /// False for anyone but a living pet.
    bool Bless(IDamageTaker* ally) const;

    float damageBonus = 0.25f;
    float damageReduction = 0.3f;
    float attackSpeed = 0.25f;
    float healRate = 0.07f;
    float levelScale = 1.01f;
    int allyBuffCount = 1;
    ParameterSelector buffAllSelector; ///< Above 0 it gives all four bonuses, each times that.
};

} // namespace Quorvane2::inline Skills

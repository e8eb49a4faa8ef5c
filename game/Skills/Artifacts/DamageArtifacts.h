#pragma once

#include <string>

#include "engine/Effects/ParticleSystem.h"
#include "game/Skills/Artifacts/ArtifactSkill.h"
#include "game/Skills/Artifacts/Vine.h"

namespace Quorvane2::inline Skills {

/// Burns everyone around its owner once a second, for its duration.
class FlameGodSkill : public ArtifactSkill {
public:
    float GetDamageBonus() const { return Value(levelScale); }
    DamageSourceData GetDamageSourceData() const override;
    std::string GetDesc() const override { return DescribeArtifact(desc, GetDamageBonus()); }

protected:
    Routine IEPerform() override;

private:
    DESCRIBED(FlameGodSkill);

    Ref<ParticleSystem> particleSystemFx;
    float levelScale = 1.06f;
    DamageConfig damageConfig;
    bool selfDamage = false;
};

/// Bursts half a second after its use, where its owner stood. Its power goes into the poison.
class PoisonLotusSkill : public ArtifactSkill {
public:
    float GetDamage(float baseDamage, int level) const { return ArtifactValue(baseDamage, levelScale, level); }
    std::string GetDesc() const override { return DescribeArtifact(desc, Value(levelScale)); }

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;

private:
    DESCRIBED(PoisonLotusSkill);

    DamageConfig damageConfig;
    float levelScale = 1.05f;
    Ref<ParticleSystem> particleTemplate; ///< Made for a radius of 1.
    Vec3 fxOffset;
    bool selfDamage = false;
    ParameterSelector specialEffect; ///< Above 0 it poisons more deeply, and slows.

    DamageConfig _damageConfig;
};

/// Sends a ring of vines outward.
class VineSkill : public ArtifactSkill {
public:
    float GetDamageBonus() const { return OwnerValue(cinchDamageBonusSelector); }
    float GetDamage(float baseDamage, int level) const {
        return ArtifactValue(baseDamage, levelScale, level) * (1 + GetDamageBonus());
    }
    std::string GetDesc() const override { return DescribeArtifact(desc, GetDamage(BaseStat(), Power())); }
    void Validate(Validation& check) const override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;

private:
    DESCRIBED(VineSkill);

    Ref<Vine> vineTemplate;
    int vineCount = 8;
    float vineDuration = 2;
    float vineSpeed = 5;
    float damageInterval = 0.5f;
    DamageConfig damageConfig;
    float levelScale = 0;
    ParameterSelector cinchBonusDurationSelector;
    ParameterSelector cinchDamageBonusSelector;
    ParameterSelector vinePostDamageSpecialSelector;

    DamageConfig _damageConfig;
    float _vineDuration = 0; ///< Seconds from the rooting to the roots' own hit.
};

} // namespace Quorvane2::inline Skills

#pragma once

#include "game/Skills/MeleeSkill.h"
#include "game/Skills/RangedSkill.h"

namespace Quorvane2::inline Skills {

/// A swing whose every hit is the one that its item's special index picks.
class MeleeSpecialWeaponSkill : public MeleeSkill {
protected:
    void SetupCombineDamage(int) override { MeleeSkill::SetupCombineDamage(SpecialHitData()); }
};

/// Carries the huntress's battle rhythm: now and then a swing hits harder and hastens her artifacts.
class SwordWeaponSkill : public MeleeSpecialWeaponSkill {
protected:
    void PrepareSkill() override;
    void SetupCombineDamage(int index) override;

private:
    DESCRIBED(SwordWeaponSkill);

    float rhythmBonusDamage = 1;
    float rhythmBonusCritChance = 0.3f;
    float rhythmReduceCoolDown = 0.5f; ///< A fraction of each cooldown's length.

    bool _isBattleRhythmActive = false;
    bool _isReduceCoolDown = false;
};

/// With its talent, those it makes bleed take more damage and heal the attacker.
class AxeWeaponSkill : public MeleeSpecialWeaponSkill {
public:
    bool IsAimFollowAngle() const override { return true; }

protected:
    void SetupCombineDamage(int index) override;

private:
    DESCRIBED(AxeWeaponSkill);

    ParameterSelector bleedingEdge;
    float bleedIncreaseDamageTaken = 0.15f;
    float bleedHealForSource = 0.5f;
};

/// With its talent, its poison hurts more and weakens.
class DaggerWeaponSkill : public MeleeSpecialWeaponSkill {
protected:
    void SetupCombineDamage(int index) override;

private:
    DESCRIBED(DaggerWeaponSkill);

    ParameterSelector poisonous;
    float poisonousDamageBonus = 0.35f;
    float poisonDeBuffDamage = 0.15f;
};

/// A shot whose missile its item's special index picks, and which a roll lets go at once.
class RangedSpecialWeaponSkill : public RangedSkill {
public:
    void OnShoot(int index) override;
    void OnRollCancel() override;

protected:
    void PrepareSkill() override;
    const MissileData& GetMissileData(int) const override { return RangedSkill::GetMissileData(SpecialHitData()); }

private:
    bool _shoot = false;
};

/// The shot that a tutorial has the player dodge.
class TutorialRangedSkill : public RangedSkill {};

} // namespace Quorvane2::inline Skills

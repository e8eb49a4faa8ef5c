#pragma once

#include "game/Items/EquipmentData.h"
#include "game/Skills/Weapons/AttachConfig.h"

namespace Engine {
class AnimatorController;
}
namespace Quorvane2::inline Skills {
class Skill;
}

namespace Quorvane2::inline Items {

using WeaponCombo = std::vector<Ref<Skill>>;

/// One part of a weapon's attack cycle, for its damage-per-second figure.
struct DpsElement {
    float damageMult = 0;
    float hit = 0;
    float interval = 0;
    float duration = 0;
};

/// A melee or ranged weapon. A copy owns its combo's skills, and when attached puts itself into its owner's hands.
class WeaponData : public EquipmentData {
public:
    SlotIndex TargetSlot() const override { return isRangedWeapon ? SlotIndex::RangeWeapon : SlotIndex::DefaultWeapon; }

    int GetDamage() const;
    int Damage() const { return GetDamage(); }
    int MainStat() const override { return GetDamage(); }
    int GetDps() const;

    std::string GetDesc() const override;
    std::string GetCoreAttributeTitle() const override { return "Damage Per Second: "; }
    std::string GetCoreAttributeValueDesc() const override;

    // The combo

    /// Replaces the run-time skills by fresh copies of these.
    void SetupCombo(const WeaponCombo& combo, const WeaponCombo& alternatives);

    /// Moves on to the skill after this one; to the first when it is not in the combo.
    void OnUseSkill(const Skill& skill);

    /// Wraps around, and passes over skills that are not usable.
    void SetNextSkillIndex(int index);
    void ResetSkillCombo() { nextSkillIndex = 0; }

    /// Null for an empty combo.
    Skill* GetNextSkill() const;

    /// Rolls for the alternative to the next skill, where there is one.
    Skill* GetNextSkillWithAlternative() const;

    const WeaponCombo& Combo() const { return normalCombo; }
    const WeaponCombo& RuntimeCombo() const { return runtimeCombo; }

    /// Has empty places.
    const WeaponCombo& RuntimeAltCombo() const { return runtimeAltCombo; }

    // The weapon objects. The plain calls do nothing while the lock is set.

    void TurnOnVisual() const;
    void TurnOffVisual() const;
    void TurnOnVisualLock(bool lock);
    void TurnOffVisualLock(bool lock);

    MainWeaponType GetMainWeaponType() const { return mainWeaponType; }
    bool IsRangedWeapon() const { return isRangedWeapon; }
    int AmmoPerBundle() const { return ammoPerBundle; }
    const std::vector<AttachConfig>& AttachConfigs() const { return attachConfigs; }
    AnimatorController* AnimatorOverride() const { return animatorOverride.Get(); }
    bool CanCombo() const { return canCombo; }
    bool InfiniteCombo() const { return infiniteCombo; }

    /// Seconds between ranged attacks.
    float CoolDown() const { return coolDown; }
    bool CanHoldAutoAttack() const { return canHoldAutoAttack; }
    bool CanAllyAimedBuff() const { return canAllyAimedBuff; }

    void Validate(Validation& check) const override;

protected:
    void OnCopiedFrom(const BaseSO& source) override;
    void OnAttach() override;
    void OnDetach() override;

private:
    DESCRIBED(WeaponData);

    /// The states that its skills play must be in the controller that it puts in place.
    void RequireComboStates(Validation& check) const;

    void Install(IActor& holder, const std::vector<AttachConfig>& configs, const WeaponCombo& combo,
                 const WeaponCombo& alternatives);
    WeaponCombo AllRuntimeSkills() const;
    void ShowVisuals(bool shown) const;

    MainWeaponType mainWeaponType = MainWeaponType::None;
    bool isRangedWeapon = false;
    Ref<AnimatorController> animatorOverride;
    FormattedValue baseDamage; ///< For a rank that has no stat.
    int ammoPerBundle = 0;
    bool canCombo = true;
    std::vector<AttachConfig> attachConfigs;
    bool infiniteCombo = false;
    WeaponCombo normalCombo;
    ParameterSelector altComboChance;
    WeaponCombo altCombo;
    std::vector<DpsElement> dpsElements;
    float coolDown = 0;
    bool canHoldAutoAttack = false;
    bool canAllyAimedBuff = false;

    WeaponCombo runtimeCombo;
    WeaponCombo runtimeAltCombo;
    std::vector<Ref<Weapon>> spawnedWeapons;
    std::vector<Ref<Weapon>> onBodyWeapons;
    int nextSkillIndex = 0;
    bool visualLock = false;
};

} // namespace Quorvane2::inline Items

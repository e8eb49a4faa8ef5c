#pragma once

#include <string>
#include <vector>

#include "game/Skills/RangedSkill.h"

namespace Velmora::inline Events {
class Event;
}

namespace Quorvane2::inline Skills {

class MaterialModifyIndicator;

/// A shot that charges by itself from the prepare event on, and then plays the clip that releases it.
class RangedAutoChargeSkill : public RangedSkill {
public:
    void OnPrepareShoot(int index) override;

protected:
    void PrepareSkill() override;
    void UpdateAim() override;
    void DoStop() override;

    /// The first weapon's; without one, a metre above the owner's feet.
    Vec3 LauncherPosition() const;

    std::string releaseAnim;
    float holdDuration = 0;
    Ref<Feedback> chargeFeedback;
    Ref<MaterialModifyIndicator> shootIndicatorTemplate; ///< For subclasses that warn on the ground,

    float _value = 0; ///< and how far that warning has filled.
    bool _charging = false;

private:
    DESCRIBED(RangedAutoChargeSkill);

    Routine IERelease();

    RoutineHandle releaseRoutine;
};

/// A shot that charges while its button is held. A full charge, and each further one, makes it stronger.
class RangedChargeSkill : public RangedSkill {
public:
    bool Charged() const { return _holdTime >= chargeTime; }

    void OnChargeFull(int) override { _isAnimCanRelease = true; }
    void OnShoot(int index) override;

    /// Lets the shot go with whatever charge it has.
    void OnRollCancel() override;
    DamageSourceData GetDamageSourceData() const override;
    void Validate(Validation& check) const override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    const MissileData& GetMissileData(int index) const override;

private:
    DESCRIBED(RangedChargeSkill);

    void Charge();
    void Overcharge();
    int ExtraCycles() const { return FloorToInt(_overHoldTime / chargeTime); }
    float LimitChargeWeapon() const;
    void EachWeapon(void (Weapon::*call)()) const;

    float chargeTime = 0;
    std::string releaseAnim;
    float releaseAnimSpeed = 1;
    float chargeDamageBonus = 0;
    std::vector<MissileData> perfectMissileData; ///< Fired after a full charge.
    Ref<Feedback> perfectFeedback;
    Ref<Feedback> chargeFullFeedback;
    Ref<Event> chargingAttackEvent;
    std::vector<Ref<ParticleSystem>> chargeFullParticles; ///< Over the head, one for each further charge.

    bool _isAnimCanRelease = false; ///< The clip has reached the point at which it holds.
    bool _chargeInputRelease = false;
    bool _shoot = false;
    bool chargeFxStarted = false;
    float _holdTime = 0;
    float _overHoldTime = 0;
};

/// The same as an artifact, whose power scales the damage.
class RangedChargeArtifactSkill : public RangedChargeSkill {
public:
    float GetDamageBonus() const;
    DamageSourceData GetDamageSourceData() const override;
    std::string GetDesc() const override;

private:
    DESCRIBED(RangedChargeArtifactSkill);

    float levelScale = 1.06f;
};

} // namespace Quorvane2::inline Skills

#pragma once

#include "game/Actor/Pets/Bee.h"
#include "game/Skills/Special/GroundCast.h"
#include "game/SubActions/Area/TikStaffArea.h"

namespace Quorvane2::inline Skills {

/// A staff's attack: a zone that hurts and heals, which is larger and further off the longer the button is held.
class StaffChargeSkill : public Skill {
public:
    void Validate(Validation& check) const override;
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    float ChargeTime() const;
    float ChargeProgress() const { return _holdTime / ChargeTime(); }
    int LimitAreaCount() const { return limitAreaCount + RoundToInt(Stat(&Parameters::ExtraStaffCount)); }
    float MinRange() const { return minRange * (1 + RangeBonus()); }
    float MinRadius() const { return minRadius * (1 + RadiusBonus()); }
    float Range() const override { return Lerp(MinRange(), Skill::Range(), ChargeProgress()); }
    float Radius() const override;

    /// Of one tick of the zone, with the owner's talents.
    DamageConfig GetDamageConfig() const;

    bool AllyAimed() const override { return _allyAimed; }
    void SetupAllyAimed(bool value) override { _allyAimed = value; }
    Vec3 GetAimedPosition() const override { return cast.OnGround(Skill::GetAimedPosition()); }

    void OnBeginTracking(int) override { cast.CaptureAim(*this); }
    void OnStopTracking(int) override { cast.CaptureAim(*this); }
    void OnPrepareShoot(int) override { cast.OnPrepareShoot(); }
    void OnChargeFull(int) override { cast.OnChargeFull(); }
    void OnStopIndicator(int) override { cast.DespawnIndicator(*pools); }
    void OnShoot(int index) override;

    /// Casts with whatever charge it has.
    void OnRollCancel() override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override { cast.PutAway(*pools); }

private:
    DESCRIBED(StaffChargeSkill);

    float Stat(Ref<Parameter> Parameters::* stat) const;
    void Charge();
    void SettleAim();
    void MakeRoom();
    void SummonBees();
    void PlaceZone();

    GroundCast cast;
    bool trackingSnapOnBegin = false; ///< Faces the aim at once.
    bool trackingSnapOnShoot = false; ///< Reads the aim again as it casts,
    bool pellarinSnapOnShoot = true;  ///< and then faces it at once.
    float minRange = 0;
    float minRadius = 0;
    float chargeTime = 0;
    Ref<Feedback> shootFeedback;
    Ref<Feedback> perfectFeedback;
    Ref<Feedback> chargeFullFeedback;

    Ref<TikStaffArea> staffArea;
    float effectDuration = 0;
    float effectInterval = 0;
    Ref<HealAction> healAction;
    DamageConfig normalDamageConfig;
    Ref<ObjectCollection> tikMissileObjectCollection; ///< The live zones, oldest first.
    int limitAreaCount = 1;
    ParameterSelector slowBonusSelector;
    ParameterSelector cinchBonusSelector;
    Ref<PetConfig> configs;
    Ref<Bee> beeTemplate;

    bool _shoot = false;
    bool _allyAimed = false;
    float _holdTime = 0;
};

} // namespace Quorvane2::inline Skills

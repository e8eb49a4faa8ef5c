#pragma once

#include <string>
#include <vector>

#include "framework/ObjectPooling/Lease.h"
#include "game/Helper/Volley.h"
#include "game/Skills/Indicator/SkillIndicator.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Skills {

/// A shot: it plays one clip, follows the aim while that tracks, and fires at each of its shoot events.
class RangedSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }
    void Validate(Validation& check) const override;

    float AnimSpeed() const { return animSpeed; }
    virtual float SpreadAngleStep() const { return spreadAngleStep; }

    /// Volleys in a shot, and missiles in a volley, with the shooter's bonuses. Both roll afresh at every call.
    int GetShootTime(IActor& shooter) const;
    int GetSpread(const IActor& shooter) const;

    void OnBeginTracking(int index) override;
    void OnStopTracking(int index) override;
    void OnPrepareShoot(int index) override;
    void OnShoot(int index) override;
    void OnStopIndicator(int) override { DespawnIndicator(); }
    void DespawnIndicator();

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override;

    /// Called as each missile of a shot ends, which may be after the use.
    virtual void AfterDespawnMissileAction() {}
    virtual float GetRadiusBonus() const { return 0; }

    /// Throws for a shoot event that has no missile.
    virtual const MissileData& GetMissileData(int index) const { return PickMissile(missileData, index); }
    virtual void UpdateIndicator(const Vec3& dir);

    // The steps of `IEPerform`: one at the start, and two in every frame.
    void StartClip();
    virtual void UpdateAim();
    void Recoil();

    void CaptureAim();

    /// Turns the owner towards the captured aim, and shows the weapons' aim lines.
    void FollowAim();
    const MissileData& PickMissile(const std::vector<MissileData>& missiles, int index) const;

    std::string animation;
    float animSpeed = 1;
    bool animFade = true;
    float trackingSpeed = 5;
    bool trackingSnapOnBegin = false; ///< Faces the aim at once.
    bool trackingSnapOnShoot = false; ///< Reads the aim again as it shoots,
    bool pellarinSnapOnShoot = true;  ///< and then faces it at once.
    bool showAimLine = false;
    bool shootForward = false; ///< Shoots level, the way the owner faces.

    // These go into the request: see `ShootData`.
    bool snapDirectionToTarget = false;
    bool snapDirectionToTargetMinYAngle = false;
    bool clampRangeOnSnapDirection = false;
    float randomRange = 0;
    int shootTime = 1;
    float shootTimeDelay = 0.1f;
    float shootTimeSpread = 5;
    float shootTimeDamageBonus = 0;
    float shootTimeRangeBonus = 0;
    float spreadAngleStep = 0;
    float randomAngleStep = 0;
    int spreadCount = 1;
    int randomSpreadCount = 0;
    float spreadDamageBonus = 0;

    bool useCurrentWeapon = false;
    std::vector<AttachConfig> attachConfigs;
    bool randomMissile = false;
    std::vector<MissileData> missileData; ///< By the index of the shoot event.
    float selfKnockBack = 0;              ///< The speed at which the recoil starts.
    Ref<Feedback> prepareFeedback;
    Ref<Feedback> shootFeedback;

    Weapons weapons;
    bool tracking = false;
    Vec3 aimDir; ///< Its length scales the range.
    Vec3 aimPos;

private:
    DESCRIBED(RangedSkill);

    void SettleAim();
    ShootData BeginRequest(int index) const;
    void FireShot(int index, IDamageTaker* target);
    void FireBonusShots(int index, IDamageTaker* target);
    void SpawnIndicators();

    // Further shots at those around the target: their chance, their damage factor and their number.
    ParameterSelector bonusShotChanceParameterSelector;
    ParameterSelector bonusShotParameterSelector;
    ParameterSelector bonusShotCountParameterSelector;

    ParameterSelector chanceShootTimeBonus;
    ParameterSelector shootTimeBonus;
    ParameterSelector spreadMultiBonus;
    ParameterSelector spreadMultiBonusChance;
    DisplayText shootTimeDisplayText;
    DisplayText shootDisplayText;
    Ref<SkillIndicator> indicatorTemplate;
    Vec3 launchPosOffset; ///< Where the markers take the launcher to be.
    bool indicatorPerSpread = false;

    float knockBack = 0;
    Vec3 knockBackDir;
    std::vector<Lease<SkillIndicator>> indicators;
};

} // namespace Quorvane2::inline Skills

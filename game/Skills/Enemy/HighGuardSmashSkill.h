#pragma once

#include <string>
#include <vector>

#include "game/Skills/Indicator/MaterialIndicators.h"
#include "game/Skills/MeleeSkill.h"

namespace Quorvane2::inline Actors {
class AIHighGuard;
}

namespace Quorvane2::inline Skills {

/// A high guard's pattern of smashes, which turns with its aim until tracking stops. The indices of the clip's events
/// name its points: trail events mark them, and shoot events strike them. Nobody is hit twice in one use.
class HighGuardSmashSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }

    void OnBeginTracking(int) override { _tracking = true; }
    void OnStopTracking(int index) override;
    void OnBeginTrail(int index) override;

    /// Removes every marker, so all the trail events have to come first.
    void OnShoot(int index) override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;
    void DoStop() override { ClearIndicators(); }

private:
    DESCRIBED(HighGuardSmashSkill);

    /// Throws for any other owner.
    AIHighGuard& Guard() const;
    void SetupCombineDamage(int index);
    void UpdateHurtBoxes();
    void UpdateIndicator();
    void ClearIndicators();

    Ref<MaterialModifyIndicator> indicatorTemplate; ///< This and the effect are made for a diameter of 1.
    Ref<ParticleSystem> fxSmash;
    std::vector<MeleeHitData> hitsData;
    Ref<Feedback> smashFeedback;
    std::string animation;

    HurtBoxes hurtBoxes;
    std::vector<Lease<MaterialModifyIndicator>> _activeIndicators;
    std::vector<Vec3> _confirmedPositions;
    bool _tracking = false;
    Vec3 _startPos;
    CombinedDamageData _combinedDamageData;
};

} // namespace Quorvane2::inline Skills

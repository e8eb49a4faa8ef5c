#pragma once

#include <string>

#include "game/Skills/Skill.h"
#include "game/Skills/SkillEvents.h"

namespace Quorvane2::inline Skills {

/// The roll. Once its clip opens the move window, it carries the owner forward for a fixed time.
class DashSkill : public Skill {
public:
    bool IsStopConditionMet() const override { return !actor->IsPlayingAnim(); }
    void OnBeginMove(int) override { _dashing = true; }
    void OnStopMove(int index) override;
    void OnBeginTracking(int) override { _tracking = true; }
    void OnStopTracking(int) override { _tracking = false; }
    void OnEndAttack() override { actor->StopDash(); }

    /// The bonus makes the roll faster, and so longer, in the same time.
    float DashDistanceBonus() const;
    float DashSpeed() const { return dashSpeed * (1 + DashDistanceBonus()); }
    float DashDistance() const { return dashDistance * (1 + DashDistanceBonus()); }

    void Validate(Validation& check) const override;

protected:
    void PrepareSkill() override;
    Routine IEPerform() override;

private:
    DESCRIBED(DashSkill);

    void OnBeginRoll();
    void OnRoll();
    void OnStopRoll();

    std::string animationDash;
    float animSpeed = 1;
    float dashSpeed = 0;
    float dashDeceleration = 0;
    float dashDistance = 3;
    Ref<DashEvent> beginDashEvent;
    Ref<DashEvent> afterDashEvent;

    bool _tracking = false;
    bool _dashing = false;
};

} // namespace Quorvane2::inline Skills

#pragma once

#include <string>

#include "game/Skills/Enemy/ILeadInSkill.h"
#include "game/Skills/Skill.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline Skills {

/// Leaps away from a player who is within `distance`, taking off at the shoot event. It is skipped for one who is not.
class AINomadSmokeSkill : public Skill, public ILeadInSkill {
public:
    bool IsStopConditionMet() const override { return false; }
    void OnShoot(int index) override;

protected:
    void PrepareSkill() override { _canJump = false; }
    Routine IEPerform() override;

private:
    DESCRIBED(AINomadSmokeSkill);

    void PrepareJump(const Vec3& away);

    std::string jumpAnim;
    Ref<PlayerVariable> playerVariable;
    float distance = 0; ///< Also the length of the leap.
    float jumpHeight = 0;
    float jumpTime = 0;

    bool _canJump = false;
    Vec3 _targetJumpPos;
};

struct NomadDashSkill {};
struct SmokeGrenade {};

} // namespace Quorvane2::inline Skills

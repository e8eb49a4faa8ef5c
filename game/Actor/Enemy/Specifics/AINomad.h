#pragma once

#include "game/Actor/Enemy/AIBoss.h"
#include "game/Actor/States/Enemy/AIState.h"

namespace Quorvane2::inline Variables {
class PlayerVariable;
}

namespace Quorvane2::inline Actors {

/// A boss that always knows where the player is, but only while it has a skill to aim.
class AINomad : public AIBoss {
public:
    IDamageTaker* GetAimedEnemy(const Vec3& forward, float range, bool followAngle) override;

    /// The first condition is 1 while the player is blinded. All else is 0.
    float GetCustomSkillCondition(int index) const override;
    void ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) override;

protected:
    std::vector<Ref<State>> MakeStates() override;
    void PrepareDead(const CombinedDamageForceData& force) override { ToDeadState(force); }

private:
    DESCRIBED(AINomad);

    Ref<PlayerVariable> playervariable;
};

/// A prepared combo named "slash" or "slash2" does not wait for the attack clock.
class AINomadIdleState : public BaseAIIdleState {
public:
    explicit AINomadIdleState(AINomad& owner) : BaseAIIdleState(owner) {}

protected:
    void StateUpdate() override;
};

} // namespace Quorvane2::inline Actors

#pragma once

#include <vector>

#include "game/Actor/Enemy/AIBoss.h"
#include "game/Actor/States/Enemy/AIState.h"

// The bosses that fight as one body and differ mostly in how they decide.
namespace Quorvane2::inline Actors {

/// Armoured in front, and soft behind.
class AIBossBaron : public AIBoss {
protected:
    std::vector<Ref<State>> MakeStates() override;
    HitType ApplyFinalDamage(const FinalDamageData& hit) override;

private:
    DESCRIBED(AIBossBaron);

    // Fractions that are added to a hit from within 60 degrees of that side.
    float attackFrontReduceDamage = -0.3f;
    float attackBackBonusDamage = 0.3f;
};

/// Never runs, and never lets up.
class AIBossBaronIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

class AICrusader : public AIBoss {
protected:
    std::vector<Ref<State>> MakeStates() override;
    void PrepareDead(const CombinedDamageForceData& force) override { ToDeadState(force); }
};

/// Runs in to attack, and wanders in between.
class AICrusaderIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Calls up others, who outlive it, and covers the floor with traps.
class AIEvoker : public AIBoss {
public:
    const Ref<ParticleSystem>& FxLanternActive() const { return fxLanternActive; }
    const std::vector<Ref<Transform>>& SummonPoints() const { return summonPoints; }

    void ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) override;

protected:
    std::vector<Ref<State>> MakeStates() override;
    void PrepareDead(const CombinedDamageForceData& force) override { ToDeadState(force); }

private:
    DESCRIBED(AIEvoker);

    Ref<ParticleSystem> fxLanternActive;
    std::vector<Ref<Transform>> summonPoints;
};

/// Runs into range to attack, and flees in between.
class AiEvokerIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

} // namespace Quorvane2::inline Actors

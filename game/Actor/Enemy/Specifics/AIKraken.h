#pragma once

#include "game/Actor/Enemy/AIBoss.h"
#include "game/Actor/States/Enemy/AIState.h"

namespace Quorvane2::inline Collections {
class KrakenFootCollection;
}

namespace Quorvane2::inline Actors {

/// A rooted body. Its feet are enemies of their own, which hide while it uses a skill.
class AIKrakenBoss : public AIBoss {
protected:
    std::vector<Ref<State>> MakeStates() override;
    void OnUseCurrentSkill() override;
    void OnStopCurrentSkill() override;

private:
    DESCRIBED(AIKrakenBoss);

    Ref<KrakenFootCollection> krakenFootCollection;
};

/// The main foot passes its wounds on to the kraken. Any other costs the kraken a share of its hit points by dying.
class AIKrakenFoot : public AIEnemy {
public:
    void BindVariable() override;
    void UnbindVariable() override;

    /// Sinks out of reach.
    void Hide();

    /// Rises, and is back in the fight a second later.
    void Appear();

    bool IsAttackTimeMatch() const override { return AIEnemy::IsAttackTimeMatch() && !_isHide; }
    bool CanBeTarget() const override { return AIEnemy::CanBeTarget() && !_isHide; }
    void OnDead() override;

protected:
    std::vector<Ref<State>> MakeStates() override;
    void InitStateMachine() override;
    void ReduceHp(float value, ActorType attackerType) override;

private:
    DESCRIBED(AIKrakenFoot);

    Routine IEReappear();

    /// Null unless there is one, and it lives.
    AIEnemy* LivingBoss() const;

    Ref<BossVariable> bossVariable;
    float reductionDamage = 0; ///< The share of the main foot's damage that reaches the kraken.
    float diePercentMaxHp = 0;
    bool isKrakenMain = false;
    Ref<KrakenFootCollection> krakenFootCollection;

    bool _isHide = false;
    RoutineHandle reappearRoutine;
};

/// Turns on the spot, and attacks what comes into range. It does not pause after its spawn.
class AIKrakenBossIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
};

/// A foot decides as the body does.
class AIKrakenFootIdleState : public AIKrakenBossIdleState {
public:
    using AIKrakenBossIdleState::AIKrakenBossIdleState;
};

} // namespace Quorvane2::inline Actors

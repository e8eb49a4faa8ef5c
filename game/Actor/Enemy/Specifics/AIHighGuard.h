#pragma once

#include "framework/ObjectPooling/Lease.h"
#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"
#include "game/Actor/States/Enemy/AIState.h"
#include "game/Skills/HurtBox/HurtBox.h"

namespace Quorvane2::inline Actors {

class AIHighGuard;
class AIHighGuardReviveOrb;

class AIHighGuardMaster : public AIAbstractMaster<AIHighGuard> {
protected:
    /// A guard that is only knocked down still counts.
    bool Lasts(const AIEnemy& child) const override;
};

/// Felled, it lies among four orbs that drift towards it. Destroying them all kills it; otherwise it rises again, with
/// a quarter of its hit points for each orb that is left.
class AIHighGuard : public AIEnemy, public IHasMaster<AIHighGuard> {
public:
    static constexpr int OrbCount = 4;

    AIAbstractMaster<AIHighGuard>* Master() const override { return _master.Get(); }
    void SetMaster(AIAbstractMaster<AIHighGuard>& master) override;

    bool IgnoreDamage() const override { return AIEnemy::IgnoreDamage() || _ignoreDmg; }
    void SetIgnoreDamage(bool ignore) { _ignoreDmg = ignore; }
    void SetParalyzeState(bool state) { _paralyzed = state; }

    /// Until it is dead for good.
    bool TrueAlive() const { return !_confirmDead; }
    bool IsInParalyzeAnimation() const;
    bool IsReviving() const;
    float ParalyzeDuration() const { return paralyzeDuration; }
    float ParalyzePrepDuration() const { return paralyzePrepDuration; }

    void ToDeadState(const CombinedDamageForceData& force) override;
    void OnRevive() override;
    void PlayReviveFX();

    int RemainingOrbs() const { return static_cast<int>(_activeOrbs.size()); }
    void SpawnOrbs();
    void DespawnAllOrbs();

    /// For an orb that has been destroyed.
    void RemoveActiveOrb(AIHighGuardReviveOrb& orb);

    // For its smash.
    const HurtBoxes& GetHurtBoxes() const { return hurtBoxes; }
    const std::vector<Ref<Transform>>& LocalHitPoints() const { return localHitPoints; }
    const Ref<ParticleSystem>& FxCharge() const { return fxCharge; }

    void Validate(Validation& check) const override;

protected:
    std::vector<Ref<State>> MakeStates() override;
    void InitStateMachine() override;
    HitType TakeDamageInternal(CombinedDamageData hit) override;

    /// Announces nothing and gives no reward: its master does.
    void HandleDie(const CombinedDamageForceData& force) override;

private:
    DESCRIBED(AIHighGuard);

    void SpawnOrb(const Vec3& startPosition);

    Ref<AIConfig> reviveOrbConfig;
    Ref<RunData> runData;
    Ref<ParticleSystem> fxReviveTemplate;
    HurtBoxes hurtBoxes;
    std::vector<Ref<Transform>> localHitPoints; ///< One for each hurt box.
    Ref<ParticleSystem> fxCharge;
    Ref<Feedback> orbFinishFeedback;
    int totalRevive = 0;
    Vec4 orbRatio; ///< Shares of `orbDistance`: behind, left, in front, right.
    float orbDistance = 0;
    float paralyzeDuration = 0;     ///< Seconds for which it lies.
    float paralyzePrepDuration = 0; ///< Seconds in which the orbs fly out.

    Ref<AIHighGuardMaster> _master;
    bool _paralyzed = false;
    bool _ignoreDmg = false;
    bool _confirmDead = false;
    int _currentRevive = 0;
    std::vector<Ref<AIHighGuardReviveOrb>> _activeOrbs;
    int _cachedRemainingOrbs = OrbCount; ///< An orb that found no room counts as left.
};

class AIHighGuardIdleState : public BaseAIIdleState {
public:
    using BaseAIIdleState::BaseAIIdleState;

protected:
    void StateUpdate() override;
};

/// Lies out of harm's way, and then revives.
class AIHighGuardKnockdownState : public ActorState {
public:
    explicit AIHighGuardKnockdownState(AIHighGuard& owner) : ActorState(owner), _aiHighGuard(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    Weak<AIHighGuard> _aiHighGuard;
    float _elapsed = 0; ///< Negative once it is getting up.
};

/// Flies out from a felled guard, safe from harm, and drifts back to it, joined to it by a beam.
class AIHighGuardReviveOrb : public AIEnemy {
public:
    void Initialize() override;
    void Despawn(const Vec3& position) override;
    void OnDead() override;
    void DeadExplode() override;
    bool IgnoreDamage() const override { return AIEnemy::IgnoreDamage() || _ignoreDmg; }

    void MoveToStartPos();
    void MoveToReviveTarget();
    void UpdateChanneling();

    AIHighGuard* ReviveTarget() const { return _target.Get(); }
    void SetReviveTarget(AIHighGuard& guard) { _target = guard; }
    float MoveSpeed() const { return _moveSpeed; }
    void SetMoveSpeed(float speed) { _moveSpeed = speed; }
    float PrepareMoveSpd() const { return _prepMoveSpd; }
    void SetPrepareMoveSpd(float speed) { _prepMoveSpd = speed; }
    const Vec3& StartPosition() const { return _startPosition; }
    void SetStartPosition(const Vec3& position) { _startPosition = position; }

protected:
    std::vector<Ref<State>> MakeStates() override;

private:
    DESCRIBED(AIHighGuardReviveOrb);

    Ref<Transform> channeling; ///< The beam's template, a metre long along z.

    Ref<AIHighGuard> _target;
    float _moveSpeed = 0;
    float _prepMoveSpd = 0;
    Vec3 _startPosition;
    Lease<Transform> _activeChanneling;
    bool _ignoreDmg = false;
};

class AIReviveOrbIdleState : public BaseAIIdleState {
public:
    explicit AIReviveOrbIdleState(AIHighGuardReviveOrb& owner) : BaseAIIdleState(owner), _aiReviveOrb(owner) {}

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

private:
    Weak<AIHighGuardReviveOrb> _aiReviveOrb;
};

} // namespace Quorvane2::inline Actors

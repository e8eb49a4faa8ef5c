#pragma once

#include "game/Actor/Pets/Bee.h"
#include "game/Actor/Pets/Pet.h"
#include "game/Actor/States/ActorState.h"

namespace Quorvane2::inline Actors {

class PetState : public ActorState {
public:
    explicit PetState(Pet& owner) : ActorState(owner), pet(owner) {}

protected:
    Weak<Pet> pet;
};

/// Decides once a second whether to keep up with the owner or to chase the aimed enemy.
class PetFollowState : public PetState, public IIdleState {
public:
    using PetState::PetState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;

private:
    enum class FollowState { Idle, FollowOwner, FollowEnemy };

    void Decide();
    void FollowEnemy();
    void FollowOwner(const Actor& owner);
    void RunTo(const Vec3& position, float stoppingDistance);
    void Settle();

    float _lastTimeChangeStateFollow = 0;
    bool _useSpawnSkill = false;
    FollowState _state = FollowState::Idle;
};

/// Uses the pet's next skill.
class PetAttackState : public PetState {
public:
    using PetState::PetState;

protected:
    void OnStateEnter(State*, const Any&) override { _useSkill = false; }
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    bool _useSkill = false;
};

class BeeHiveIdleState : public PetState, public IIdleState {
public:
    using PetState::PetState;

protected:
    void OnStateEnter(State*, const Any&) override { pet->EnsureLocomotion(); }
    void OnStateUpdate() override { ChangeState<PetAttackState>(); }
};

class BeeState : public ActorState {
public:
    explicit BeeState(Bee& owner) : ActorState(owner), bee(owner) {}

protected:
    Weak<Bee> bee;
};

/// Waits for an enemy to come within reach, which is the only time that a bee ages.
class BeeIdleState : public BeeState, public IIdleState {
public:
    using BeeState::BeeState;

protected:
    void OnStateEnter(State*, const Any&) override { bee->EnsureLocomotion(); }
    void OnStateUpdate() override;
};

/// One pass through the bee's skills.
class BeeAttackState : public BeeState {
public:
    using BeeState::BeeState;

protected:
    void OnStateEnter(State* from, const Any& data) override;
    void OnStateUpdate() override;
    void OnStateExit(State* to) override;

private:
    int _nextComboIndex = 0;
};

} // namespace Quorvane2::inline Actors

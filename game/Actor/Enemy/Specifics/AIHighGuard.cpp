/*
 * Runs a group boss whose guards can be knocked down and get up again. A guard that falls with
 * revives left lies still and sends out orbs, which move to their start positions and then back
 * towards it. If the time runs out first, the guard rises with hit points for the orbs that
 * remain; if the last orb falls first, the guard dies. Damage and healing also go to the master,
 * which is asked at each fall whether the group is finished.
 */
#include "game/Actor/Enemy/Specifics/AIHighGuard.h"

#include <array>

#include "engine/Animation/Animator.h"
#include "engine/Navigation/NavMesh.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

namespace {
// Compared with the animator's current state as well as played. The knockdown clock advances only
// while the lying name matches, so a name that differs from the animator's would leave the guard
// on the ground.
constexpr auto GuardLyingAnim = "knock_down_loop";
constexpr auto GuardReviveAnim = "revive";
// A share of MaxHp: two remaining orbs restore half of it.
constexpr float HealPerOrb = 0.25f;
constexpr float OrbMeshReach = 10;
constexpr float OrbRotateSpeed = 9999;
} // namespace

ENGINE_TYPE(AIHighGuardMaster, AIAbstractMaster<AIHighGuard>) {}

ENGINE_TYPE(AIHighGuard, AIEnemy) {
    FIELD(reviveOrbConfig).Required();
    FIELD(runData).Required();
    FIELD(fxReviveTemplate).Required();
    FIELD(hurtBoxes);
    FIELD(localHitPoints);
    FIELD(fxCharge);
    FIELD(orbFinishFeedback);
    FIELD(totalRevive);
    FIELD(orbRatio);
    FIELD(orbDistance);
    FIELD(paralyzeDuration).AtLeast(0);
    FIELD(paralyzePrepDuration).AtLeast(0);
}

ENGINE_TYPE(AIHighGuardReviveOrb, AIEnemy) {
    FIELD(channeling);
}

bool AIHighGuardMaster::Lasts(const AIEnemy& child) const {
    // Replaces the Alive test of the base class, so the guard's own TrueAlive decides when the
    // group has fallen.
    return dynamic_cast<const AIHighGuard&>(child).TrueAlive();
}

// ---- The guard

void AIHighGuard::Validate(Validation& check) const {
    AIEnemy::Validate(check);
    check.Require(localHitPoints.size() == hurtBoxes.size(), "localHitPoints", "must be as many as the hurtBoxes");
    AIConfig::CountAsSpawned(reviveOrbConfig.Get(), check, "reviveOrbConfig");
}

void AIHighGuard::SetMaster(AIAbstractMaster<AIHighGuard>& master) {
    // The cast gives null for a master of another class, and the guard then acts without one: each
    // use of _master checks for null.
    _master = dynamic_cast<AIHighGuardMaster*>(&master);
}

std::vector<Ref<State>> AIHighGuard::MakeStates() {
    return StatesOf<AIHighGuardIdleState, AIPatrolState, AIWalkNoSkillState, AIWalkChaseState, AIChaseState,
                    AIStrafeState, AIAttackState, BossDeadAnimState, AIRunAwayState, AppearState, StaggerState,
                    GetHitState, AIHighGuardKnockdownState>(*this);
}

void AIHighGuard::InitStateMachine() {
    // The last life may have been cut short while it lay.
    _paralyzed = _ignoreDmg = _confirmDead = false;
    _activeOrbs.clear();
    // Every life starts with the full number; OnRevive counts it down.
    _currentRevive = totalRevive;
    AIEnemy::InitStateMachine();
}

bool AIHighGuard::IsInParalyzeAnimation() const {
    return GetAnimator()->CurrentState() == GuardLyingAnim;
}

bool AIHighGuard::IsReviving() const {
    return GetAnimator()->CurrentState() == GuardReviveAnim;
}

HitType AIHighGuard::TakeDamageInternal(CombinedDamageData hit) {
    // A hit on a guard without hit points stops here, so it does not drain the master's bar
    // either.
    if (Hp() <= 0) return HitType::None;
    // Comes before the base call, which moves from `hit` and would leave the master nothing
    // reliable to read.
    if (_master) _master->TakeDamage(hit);
    return AIEnemy::TakeDamageInternal(std::move(hit));
}

void AIHighGuard::HandleDie(const CombinedDamageForceData& force) {
    // Set even for a fall that ends in a revive; OnRevive takes it back.
    isDying = true;
    ClearStatusEffects();
    PrepareDead(force);
}

void AIHighGuard::ToDeadState(const CombinedDamageForceData& force) {
    // Final if the guard already lies or has no revives left. With a totalRevive of 1, the first
    // fall knocks it down, OnRevive lowers the count to 0, and the second fall is the end.
    if (_paralyzed || _currentRevive <= 0) {
        AIEnemy::ToDeadState(force);
        _confirmDead = true;
    } else {
        ChangeState<AIHighGuardKnockdownState>();
        SpawnOrbs();
        _paralyzed = true;
    }
    PlayDeadFeedback();
    // Asked after a knockdown too; the master ignores it while any guard lasts.
    if (_master) _master->CheckDie(force);
}

void AIHighGuard::OnRevive() {
    AIEnemy::OnRevive();
    if (_currentRevive <= 0) return;
    --_currentRevive;
    // With a MaxHp of 1000 and three orbs left this is 1000 * 3 * 0.25 = 750, for the guard and
    // for the master's bar alike.
    const float amount = MaxHp() * static_cast<float>(_cachedRemainingOrbs) * HealPerOrb;
    Heal({.amount = amount, .revive = true});
    if (_master) _master->Heal({.amount = amount});
    ClearStatusEffects();
    // Clears the marks of this fall, so that the next one is handled as a new death.
    isDying = _confirmDead = raisedDieEvent = false;
}

void AIHighGuard::PlayReviveFX() {
    ParticleSystem& fx = pools->Spawn(fxReviveTemplate);
    fx.GetTransform().SetPosition(Position());
    ReplayIfSet(fx);
}

void AIHighGuard::SpawnOrbs() {
    const Vec3 forward = GetTransform().Forward();
    const Vec3 right = GetTransform().Right();
    // The order pairs with orbRatio: 0 is behind the guard, 1 to its left, 2 in front and 3 to its
    // right.
    const std::array directions{-forward, -right, forward, right};
    _cachedRemainingOrbs = OrbCount;
    for (int i = 0; i < OrbCount; ++i) {
        const Vec3 wanted = Position() + directions[i] * (orbRatio[i] * orbDistance);
        // A direction with no navigation mesh within OrbMeshReach of the wanted point sends out no
        // orb.
        if (const auto start = NavMesh::SamplePosition(wanted, OrbMeshReach)) SpawnOrb(*start);
    }
}

void AIHighGuard::SpawnOrb(const Vec3& startPosition) {
    const float distance = Distance(Position(), startPosition);
    const auto launch = [this, startPosition, distance](AIEnemy& spawned) {
        auto& orb = dynamic_cast<AIHighGuardReviveOrb&>(spawned);
        orb.SetReviveTarget(*this);
        // The way back is spread over paralyzeDuration, the time the guard lies: 6 units in 3
        // seconds make a speed of 2. The way out covers the same distance in paralyzePrepDuration.
        orb.SetMoveSpeed(distance / paralyzeDuration);
        orb.SetStartPosition(startPosition);
        orb.SetPrepareMoveSpd(distance / paralyzePrepDuration);
        _activeOrbs.push_back(orb);
    };
    // The orb appears at the guard itself and travels to its start position from there.
    reviveOrbConfig->SpawnSynced({.teamConfig = teamConfig,
                                  .position = Position(),
                                  .threatLevel = runData->selectedThreat,
                                  .appearAnim = true,
                                  .canDrop = true,
                                  .zoneIndex = ZoneIndex(),
                                  .onCompleted = {this, launch}});
}

void AIHighGuard::DespawnAllOrbs() {
    // The exchange empties _activeOrbs first, so the loop runs over a list that no change to the
    // member can disturb. _cachedRemainingOrbs keeps its value, which OnRevive needs afterwards
    // for the heal.
    for (const Ref<AIHighGuardReviveOrb>& orb : std::exchange(_activeOrbs, {})) orb->Despawn(Position());
    PlayIfSet(orbFinishFeedback);
}

void AIHighGuard::RemoveActiveOrb(AIHighGuardReviveOrb& orb) {
    std::erase(_activeOrbs, &orb);
    --_cachedRemainingOrbs;
    // Past this point the last orb has fallen while _paralyzed is still set, which is what makes
    // ToDeadState choose the final death over another knockdown.
    if (!_activeOrbs.empty()) return;
    HandleDie({});
    RaiseDieEvent();
}

void AIHighGuardIdleState::StateUpdate() {
    HasTarget() && IsAttackTime() ? AttackInRangeElse<AIChaseState>() : ChangeState<AIPatrolState>();
}

void AIHighGuardKnockdownState::OnStateEnter(State*, const Any&) {
    actor->PlayAnimation(ActorAnims::KnockDown, {.fade = true});
    actor->DisableMovement();
    // Lasts until OnStateExit, so that while the guard lies the fight turns to its orbs.
    _aiHighGuard->SetIgnoreDamage(true);
    _elapsed = 0;
}

void AIHighGuardKnockdownState::OnStateUpdate() {
    // A negative value marks the second stage: the revive animation has been started, and the
    // state waits for locomotion before it lets the guard go.
    if (_elapsed < 0) {
        if (!actor->IsInLocomotion()) return;
        ChangeState<IIdleState>();
        actor->EnableMovement();
    } else if (_aiHighGuard->IsInParalyzeAnimation()) {
        // The fall itself does not count towards paralyzeDuration, as the clock waits for the
        // lying animation.
        _elapsed += Time::DeltaTime();
        if (_elapsed < _aiHighGuard->ParalyzeDuration()) return;
        actor->PlayAnimation(GuardReviveAnim, {.fade = true});
        _aiHighGuard->DespawnAllOrbs();
        _aiHighGuard->PlayReviveFX();
        _elapsed = -1;
    }
}

void AIHighGuardKnockdownState::OnStateExit(State* to) {
    // Any exit other than to a DeadState revives the guard, including one with a null `to`, for
    // which the cast gives null.
    if (!dynamic_cast<DeadState*>(to)) actor->OnRevive();
    _aiHighGuard->SetParalyzeState(false);
    _aiHighGuard->SetIgnoreDamage(false);
}

// ---- Its orbs

void AIHighGuardReviveOrb::Initialize() {
    AIEnemy::Initialize();
    if (channeling) _activeChanneling = pools->Spawn(channeling);
}

std::vector<Ref<State>> AIHighGuardReviveOrb::MakeStates() {
    return StatesOf<AIReviveOrbIdleState, DeadExplodeState>(*this);
}

void AIHighGuardReviveOrb::Despawn(const Vec3& position) {
    AIEnemy::Despawn(position);
    // The beam is a pooled object of its own and has to go back separately from the orb.
    _activeChanneling.Despawn(*pools);
}

void AIHighGuardReviveOrb::OnDead() {
    AIEnemy::OnDead();
    // Needs the target that SpawnOrb's callback sets. The guard may die within this call if this
    // was its last orb.
    _target->RemoveActiveOrb(*this);
}

void AIHighGuardReviveOrb::DeadExplode() {
    AIEnemy::DeadExplode();
    OnDead();
}

void AIHighGuardReviveOrb::MoveToStartPos() {
    // The orb ignores damage on its way out and can be hurt only once it heads back.
    _ignoreDmg = true;
    MovePosition(_startPosition, _prepMoveSpd, OrbRotateSpeed, 0);
}

void AIHighGuardReviveOrb::MoveToReviveTarget() {
    MovePosition(_target->Position(), _moveSpeed, OrbRotateSpeed, 0);
    _ignoreDmg = false;
}

void AIHighGuardReviveOrb::UpdateChanneling() {
    Transform* beam = _activeChanneling.Get();
    if (!beam) return;
    const Vec3 toTarget = _target->Position() - Position();
    beam->SetPositionAndRotation(Position(), FromToRotation(Axis::Forward, Normalized(toTarget)));
    // Only z is stretched, along the axis turned to the guard: at a distance of 5 it becomes 5,
    // while the width stays.
    beam->SetLocalScale({beam->LocalScale().x, beam->LocalScale().y, Length(toTarget)});
}

void AIReviveOrbIdleState::OnStateEnter(State* from, const Any& data) {
    BaseAIIdleState::OnStateEnter(from, data);
    _aiReviveOrb->MoveToStartPos();
}

void AIReviveOrbIdleState::OnStateUpdate() {
    _aiReviveOrb->UpdateChanneling();
    const AIHighGuard* guard = _aiReviveOrb->ReviveTarget();
    // Chosen anew on each update: the orb heads for its start until the guard's lying animation
    // plays, and turns back there if that animation ends while the orb is still around.
    guard && guard->IsInParalyzeAnimation() ? _aiReviveOrb->MoveToReviveTarget() : _aiReviveOrb->MoveToStartPos();
}

} // namespace Quorvane2::inline Actors

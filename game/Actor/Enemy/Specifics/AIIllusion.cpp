/*
 * Runs a boss that shares the field with clones, and the clones themselves. The boss's idle state
 * chooses between patrolling, chasing and attacking, and kills off the listed clones just before
 * an attack; its death does the same. Clones neither chase nor patrol: in their idle state they
 * either face their target or run from one random point to the next. Both react to numbered custom
 * events of their skills, which start the taunt and, for the boss, the effect that ends the
 * cloning.
 */
#include "game/Actor/Enemy/Specifics/AIIllusion.h"

#include "engine/Core/Random.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Skills/Enemy/IllusionSkills.h"

namespace Quorvane2::inline Actors {

namespace {
constexpr float CloneWanderDistance = 3;
}

ENGINE_TYPE(AIIllusion, AIBoss) {
    FIELD(startCloneFx);
    FIELD(endCloneFx);
    FIELD(teaseFeedback);
}

ENGINE_TYPE(AIIllusionClone, AIEnemy) {
    FIELD(teaseFeedback);
}

void AIIllusion::InitProperties() {
    AIBoss::InitProperties();
    // Only forgets the clones. Unlike DespawnAllClones(), it does not call InstantDead() on them.
    cloneList.clear();
}

std::vector<Ref<State>> AIIllusion::MakeStates() {
    return StatesOf<AIIllusionIdleState, AIChaseState, AIPatrolState, AIAttackState, AIRunAwayState, KnockdownState,
                    GetHitState, FreezeState, StaggerState, DeadExplodeState>(*this);
}

void AIIllusion::DespawnAllClones() {
    // The list is swapped for an empty one before the loop, so whatever a dying clone sets off
    // finds CloneList() empty and cannot disturb the iteration. Null entries are skipped.
    for (const Ref<AIEnemy>& clone : std::exchange(cloneList, {})) {
        if (clone) clone->InstantDead({});
    }
}

void AIIllusion::OnStartClone() {
    ReplayIfSet(startCloneFx);
}

void AIIllusion::OnSkillCustomEvent(int index) {
    AIBoss::OnSkillCustomEvent(index);
    if (index == IllusionEvents::Tease && aimedEnemy) PlayIfSet(teaseFeedback);
    if (index == IllusionEvents::EndClone) ReplayIfSet(endCloneFx);
}

void AIIllusion::PrepareDead(const CombinedDamageForceData& force) {
    ToDeadState(force);
    DespawnAllClones();
}

void AIIllusion::ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) {
    AIBoss::ValidateConfig(settings, detail, check);
    for (const Ref<SkillCombo>& combo : detail.skillCombos) {
        // The flag follows the order of the skills: a summon sets it and a ranged skill clears it.
        // Summon then ranged passes, while ranged then summon fails, because the last summon has
        // no shot after it.
        bool clonesWait = false;
        for (const Ref<Skill>& skill : combo->Skills()) {
            if (skill.As<AIIllusionSummonSkill>()) clonesWait = true;
            if (skill.As<AIIllusionRangedSkill>()) clonesWait = false;
        }
        check.Require(!clonesWait, "detailRef", "needs the clones' shot in the combo that summons them");
    }
}

void AIIllusionIdleState::StateUpdate() {
    if (!HasTarget()) return PatrolWhenRested();
    if (!IsAttackTime()) {
        if (!IsClose()) ChangeState<AIPatrolState>();
    } else if (IsInRange()) {
        aiIllusion->DespawnAllClones();
        ChangeState<AIAttackState>();
    } else {
        ChangeState<AIChaseState>();
    }
}

std::vector<Ref<State>> AIIllusionClone::MakeStates() {
    return StatesOf<AppearState, AIIllusionCloneIdleState, AIAttackState, DeadExplodeState>(*this);
}

void AIIllusionClone::OnSkillCustomEvent(int index) {
    AIEnemy::OnSkillCustomEvent(index);
    if (index == IllusionEvents::Tease) PlayIfSet(teaseFeedback);
}

void Dithering::PickPoint(const IActor& runner, float distance) {
    constexpr float Reach = 5;
    targetPosition = NavHelper::RandomAround(runner.Position(), distance, Reach, NavMesh::Walkable);
}

void Dithering::Run(IActor& runner, float distance) {
    constexpr float Arrival = 0.2f;
    // Must stay below Arrival. A runner that halts 0.1 from its point is within the 0.2 that
    // triggers the next pick; if it halted farther out, it would stand there for good.
    constexpr float StoppingDistance = 0.1f;
    if (Distance(runner.Position(), targetPosition) <= Arrival) PickPoint(runner, distance);
    runner.MovePosition(targetPosition, runner.RunSpeed(), runner.RotateSpeed(), StoppingDistance);
}

void AIIllusionCloneIdleState::OnStateEnter(State* from, const Any& data) {
    BaseAIIdleState::OnStateEnter(from, data);
    _isTease = EngineRandom().Value() < 0.5f;
    // Picked on every entry, since Run() would otherwise head for the point left over from the
    // last stay in this state.
    dithering.PickPoint(*aiEnemy, CloneWanderDistance);
}

void AIIllusionCloneIdleState::StateUpdate() {
    if (_isTease) {
        RotateTo(aiEnemy->AimedDirection());
    } else {
        dithering.Run(*aiEnemy, CloneWanderDistance);
    }
    SetGait(_isTease ? Gait::Stand : Gait::Run);
}

} // namespace Quorvane2::inline Actors

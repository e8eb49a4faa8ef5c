/*
 * Gives an illusion enemy a summon with a place swap, a pose that imitates her clones, and a shot
 * they join. The summon is split between a routine and its callbacks: clip events set `tracking`
 * and `canSpawn`, which the routine waits on, and spawning finishes later in `OnCloneArrived`,
 * which raises `spawn`. Only when enough clones have arrived does the swap pick one. The owner's
 * clone list ties the skills together, since the summon fills it and the ranged skill walks it.
 */
#include "game/Skills/Enemy/IllusionSkills.h"

#include <limits>

#include "engine/Core/Random.h"
#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Skills {

namespace {

// Distance in metres from the centre of a group to each of its clones, before the spot is fitted
// to the floor.
constexpr float CloneRingRadius = 2;

/// The last of `count` places round a circle lies straight ahead.
Vec3 RingDirection(int place, int count) {
    // With three places the angles are 120, 240 and 360 degrees. Both callers sit inside a loop
    // over `count`, so the division never meets a count of zero.
    return SimpleMath::DirectionFromAngle(360.0f / static_cast<float>(count) * static_cast<float>(place + 1));
}

/// Whether the level has a navigation mesh anywhere that the search reaches from there.
bool HasNavMesh(const Vec3& near) {
    return NavMesh::SamplePosition(near, std::numeric_limits<float>::infinity(), NavMesh::Walkable).has_value();
}

} // namespace

ENGINE_TYPE(AIIllusionSummonSkill, Skill) {
    FIELD(animation).AnimatorState();
    FIELD(spawnCount).AtLeast(0);
    FIELD(spawnGroup);
    FIELD(config).Required();
    FIELD(runData).Required();
    FIELD(curRoom).Required();
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(canTracking);
    FIELD(throwFeedback);
}

ENGINE_TYPE(AIIllusionRandomPoseSkill, Skill) {
    FIELD(chaseAnim).AnimatorState();
    FIELD(teaseAnim).AnimatorState();
    FIELD(duration).AtLeast(0);
    FIELD(maxDistance);
    FIELD(teaseFeedback);
}

ENGINE_TYPE(AIIllusionRangedSkill, RangedSkill) {}

void AIIllusionSummonSkill::Validate(Validation& check) const {
    Skill::Validate(check);
    // `SpawnGroups` divides the clones by this number, and an integer division by zero is
    // undefined.
    check.Require(spawnGroup >= 1, "spawnGroup", "must be at least 1");
    AIConfig::CountAsSpawned(config.Get(), check, "config");
}

// Both flags must be reset before the routine runs, or a `canSpawn` left from the last use would
// let the clones out before the clip's event. `_aiIllusion` is tested wherever it is used, so
// another kind of owner can still summon, but does not swap.
void AIIllusionSummonSkill::PrepareSkill() {
    canSpawn = false;
    tracking = true;
    _aiIllusion = actor.As<AIIllusion>();
}

void AIIllusionSummonSkill::OnCustomEvent(int index) {
    Skill::OnCustomEvent(index);
    // This index must not release the spawn. Any other custom event does, and also ends the
    // turning, so the routine cannot hang in its aiming loop past that point.
    if (index == IllusionEvents::EndClone) return;
    canSpawn = true;
    tracking = false;
}

Routine AIIllusionSummonSkill::IEPerform() {
    actor->StopMovement();
    actor->OnSkillBeginAttack();
    actor->ClearNegativeStatusEffects();
    actor->PlayAnimation(animation, {.fade = true});
    if (_aiIllusion) _aiIllusion->OnStartClone();
    PlayIfSet(throwFeedback);
    // Without `canTracking` the loop is skipped altogether. A stop-tracking event may end it
    // early, but the clones still wait for the custom event below.
    while (tracking && canTracking) {
        actor->RotateDirection(GetAimedDirection(), trackingSpeed, false);
        co_await NextFrame();
    }
    co_await WaitUntil([this] { return canSpawn; });

    SpawnGroups();
    // Spawning is asynchronous, so the requests have returned long before the clones need exist.
    // `OnCloneArrived` raises the count; with a `spawnCount` of 0 the wait is over at once.
    co_await WaitUntil([this] { return spawn >= spawnCount; });
    co_await NextFrame();
    SwapWithClone();

    co_await WaitUntil([this] { return !IsStopConditionMet(); });
    actor->OnSkillEndAttack();
    actor->OnSkillCanMoveNextSkill();
}

Vec3 AIIllusionSummonSkill::CloneSpot(const Vec3& wanted, float reach, const Vec3& illusion) {
    const std::optional<Vec3> spot = NavMesh::SamplePosition(wanted, reach, NavMesh::Walkable);
    // The second search has no distance limit, which tells a spot that is merely too far from the
    // floor apart from a level without any navigation mesh. It is only run when the first search
    // fails.
    if (!spot) return HasNavMesh(wanted) ? illusion : wanted;
    // Floor beyond a wall or a raised barrier is no place to swap to: the hero could not follow her there.
    if (!NavHelper::CanWalk(illusion, *spot)) return illusion;
    return *spot;
}

void AIIllusionSummonSkill::SpawnGroups() {
    // The count restarts before the first request, so even a clone that arrived during the call
    // would be counted.
    spawn = 0;
    BaseRoom& room = *curRoom->Value();
    const Vec3 player = room.FindPlayerPosition();
    for (int group = 0; group < spawnGroup; ++group) {
        // The groups stand round the player and not round the caster, at the skill's range. With
        // three groups the last lies straight ahead and the others at 120 and 240 degrees.
        const Vec3 center = player + RingDirection(group, spawnGroup) * Range();
        // Seven clones in three groups give 2, 2 and 3: each gets 7 / 3 = 2, and the last adds the
        // remainder of 1. With fewer clones than groups, such as 2 in 3, the last group takes them
        // all and the others stay empty.
        const int size = spawnCount / spawnGroup + (group == spawnGroup - 1 ? spawnCount % spawnGroup : 0);
        for (int member = 0; member < size; ++member) {
            const Vec3 wanted = center + RingDirection(member, size) * CloneRingRadius;
            const Vec3 pos = CloneSpot(wanted, Range(), actor->Position());
            SpawnEnemy(pos, room.GetRotationFacingPlayer(pos));
        }
    }
}

void AIIllusionSummonSkill::SpawnEnemy(const Vec3& pos, const Quat& rotation) {
    config->SpawnAsync({.teamConfig = actor->GetTeamConfig(),
                        .position = pos,
                        .rotation = rotation,
                        .threatLevel = runData->selectedThreat,
                        .appearAnim = true,
                        .onCompleted = {this, &AIIllusionSummonSkill::OnCloneArrived}});
}

// The count rises for any owner, because the routine waits on it; only an illusion has a list to
// add to.
void AIIllusionSummonSkill::OnCloneArrived(AIEnemy& clone) {
    ++spawn;
    if (_aiIllusion) _aiIllusion->CloneList().push_back(clone);
}

void AIIllusionSummonSkill::SwapWithClone() const {
    if (!_aiIllusion || _aiIllusion->CloneList().empty()) return;
    const auto& clones = _aiIllusion->CloneList();
    AIEnemy& clone = *clones[EngineRandom().Range(0, static_cast<int>(clones.size()))];
    // Kept before the first warp, which would otherwise leave the clone to be sent to the spot it
    // already holds. She also takes over the clone's facing, while the clone keeps its own.
    const Vec3 formerPosition = actor->Position();
    actor->Warp(clone.Position());
    actor->GetTransform().SetRotation(clone.GetTransform().Rotation());
    clone.Warp(formerPosition);
}

void AIIllusionRandomPoseSkill::PrepareSkill() {
    // `DoStop` closes the attack that is opened here.
    actor->OnSkillBeginAttack();
    _remainTime = duration;
}

Routine AIIllusionRandomPoseSkill::IEPerform() {
    PlayIfSet(teaseFeedback);
    // Drawn once, so the illusion keeps to running or to taunting for the whole use.
    const bool runs = CryptoRandom::Value() < 0.5f;
    actor->PlayAnimation(runs ? chaseAnim : teaseAnim, {.fade = true});
    if (!runs) actor->UpdateLocomotion({});
    Dithering dithering;
    dithering.PickPoint(*actor, maxDistance);
    while (!IsStopConditionMet()) {
        if (runs) {
            dithering.Run(*actor, maxDistance);
        } else {
            actor->RotateDirection(actor->AimedDirection(), actor->RotateSpeed(), false);
        }
        // Runs in both variants and is what ends the skill: at 0 or less `IsStopConditionMet`
        // turns true.
        _remainTime -= Time::DeltaTime();
        co_await NextFrame();
    }
    actor->OnSkillCanMoveNextSkill();
}

void AIIllusionRangedSkill::PrepareSkill() {
    RangedSkill::PrepareSkill();
    AIIllusion* illusion = actor.As<AIIllusion>();
    if (!illusion) return;
    // Walks a copy of the list, so a clone whose change of state alters the original cannot
    // invalidate the loop. Empty and dead entries are passed over.
    for (const Ref<AIEnemy>& clone : std::vector(illusion->CloneList())) {
        if (clone && clone->Alive()) clone->GetStateMachine().ChangeState<AIAttackState>();
    }
}

} // namespace Quorvane2::inline Skills

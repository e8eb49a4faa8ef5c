/*
 * Sets up the common enemies through the states each can enter and a few hooks in which they
 * differ. A slime spawns successors when it despawns, a suicide enemy lights an effect on its
 * skill's events, and a witch makes one skill condition depend on allies nearby. Validation turns
 * down settings that this behaviour cannot work with, such as a slime that splits into nothing or
 * a turret whose combos have no cooldown.
 */
#include "game/Actor/Enemy/Specifics/EnemyKinds.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/States/CommonStates.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Actor/States/Enemy/AIIdleStates.h"
#include "game/Actor/States/Enemy/AIMoveStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Actors {

namespace {
constexpr float SplitDistance = 0.75f;
constexpr float SplitSeconds = 0.2f;
} // namespace

ENGINE_TYPE(AIMelee, AIEnemy) {
    FIELD(useRunaway);
    FIELD(useFastChase);
    FIELD(stayStill);
    FIELD(skipAppear);
}

ENGINE_TYPE(AIRange, AIEnemy) {
    FIELD(stayStill);
}

ENGINE_TYPE(AISlime, AIEnemy) {
    FIELD(splitCount).AtLeast(0);
    FIELD(splitConfig);
    FIELD(runData).Required();
}

ENGINE_TYPE(AISpider, AIEnemy) {}
ENGINE_TYPE(AISpiderDungeon, AIEnemy) {}

ENGINE_TYPE(AISuicide, AIEnemy) {
    FIELD(fxParticleExplodeIdle).Required();
}

ENGINE_TYPE(AIWitch2, AIEnemy) {
    FIELD(buffRange);
}

std::vector<Ref<State>> AIMelee::MakeStates() {
    auto states =
        StatesOf<AIMeleeIdleState, AIPatrolState, AIWalkNoSkillState, AIWalkChaseState, AIChaseState, AIStrafeState,
                 AIAttackState, DeadExplodeState, AIRunAwayState, GetHitState, StaggerState>(*this);
    // Built apart from the rest, because StatesOf() gives each state its owner and nothing more,
    // while this one also takes skipAppear.
    states.push_back(New<AppearState>(*this, skipAppear));
    return states;
}

std::vector<Ref<State>> AIRange::MakeStates() {
    return StatesOf<AppearState, AIRangeEnemyIdleState, AIChaseState, AIPatrolState, AIAttackState, AIRunAwayState,
                    KnockdownState, GetHitState, FreezeState, StaggerState, DeadExplodeState>(*this);
}

void AIRange::ValidateConfig(const AIConfig& settings, const AIConfigDetail& detail, Validation& check) {
    AIEnemy::ValidateConfig(settings, detail, check);
    for (const Ref<SkillCombo>& combo : detail.skillCombos) {
        // Enemies that can move pass with any cooldown. One that stays still needs a cooldown
        // above 0 on every combo.
        check.Require(!stayStill || combo->Cooldown() > 0, "detailRef", "needs a cooldown on each combo of a turret");
    }
}

std::vector<Ref<State>> AISlime::MakeStates() {
    return StatesOf<AppearState, AISlimeIdleState, AIWalkChaseState, AIWalkNoSkillState, AIStrafeState, AIPatrolState,
                    AIAttackState, GetHitState, FreezeState, StaggerState, DeadExplodeState>(*this);
}

// The split hangs on the despawn and not on the death, so whatever despawns a slime also splits
// it.
void AISlime::Despawn(const Vec3& position) {
    StopMovement();
    for (int i = 0; i < splitCount; ++i) {
        // Spreads the children evenly around a circle: four of them leave at 0, 90, 180 and 270
        // degrees. The float keeps the step exact for counts such as 7, where whole numbers would
        // cut 51.4 to 51. A count of 0 never gets here, so nothing is divided by it.
        const Vec3 direction = SimpleMath::DirectionFromAngle(360.0f / splitCount * i);
        splitConfig->SpawnAsync({.teamConfig = teamConfig,
                                 .position = Position(),
                                 .rotation = GetTransform().Rotation(),
                                 .threatLevel = runData->selectedThreat,
                                 .isMutant = GetEnemyStat().isMutant,
                                 .appearAnim = true,
                                 .canDrop = CanDrop(),
                                 .zoneIndex = ZoneIndex(),
                                 .spawnMoveAnim = {true, Position() + direction * SplitDistance, SplitSeconds}});
    }
    // Comes last, since the spawns above still read the slime's position, team, zone and drops,
    // which the base class may give up.
    AIEnemy::Despawn(position);
}

void AISlime::Validate(Validation& check) const {
    AIEnemy::Validate(check);
    // Despawn() uses splitConfig without a check of its own, so any count above 0 relies on this
    // rule.
    check.Require(splitCount <= 0 || splitConfig, "splitConfig", "must be set unless splitCount is 0");
    AIConfig::CountAsSpawned(splitConfig.Get(), check, "splitConfig");
}

std::vector<Ref<State>> AISpider::MakeStates() {
    return StatesOf<AppearState, AISpiderIdleState, AIWalkNoSkillState, AIChaseState, AIPatrolState, AIAttackState,
                    AIRunAwayState, KnockdownState, GetHitState, FreezeState, StaggerState, DeadExplodeState>(*this);
}

std::vector<Ref<State>> AISpiderDungeon::MakeStates() {
    return StatesOf<AppearState, AISpiderDungeonIdleState, AIStrafeState, AIChaseState, AIPatrolState, AIAttackState,
                    AIRunAwayState, KnockdownState, GetHitState, FreezeState, StaggerState, DeadExplodeState>(*this);
}

std::vector<Ref<State>> AISuicide::MakeStates() {
    return StatesOf<AppearState, AISuicideIdleState, AIWalkChaseState, AIPatrolState, AIAttackState, GetHitState,
                    FreezeState, StaggerState, DeadExplodeState>(*this);
}

void AISuicide::InitStateMachine() {
    // OnSkillCustomEvent() starts this effect and does not end it. Without the stop, an enemy
    // whose state machine is set up again could begin with the effect still playing.
    fxParticleExplodeIdle->Stop();
    AIEnemy::InitStateMachine();
}

void AISuicide::OnSkillCustomEvent(int index) {
    AIEnemy::OnSkillCustomEvent(index);
    // Every custom event lights the effect, whatever its index.
    PlayWhile(true, fxParticleExplodeIdle);
}

std::vector<Ref<State>> AIWitch2::MakeStates() {
    return StatesOf<AppearState, AIWitch2IdleState, AIChaseState, AIPatrolState, AIAttackState, AIRunAwayState,
                    KnockdownState, GetHitState, FreezeState, StaggerState, DeadExplodeState, AIRunAwayUtilSkillState>(
        *this);
}

IDamageTaker* AIWitch2::NearestAlly() const {
    // She has to be left out of the search: at distance 0 from herself she would be the nearest,
    // and the condition below would hold with nobody else around.
    const DamageTakerSet herself{GetComponent<IDamageTaker>()};
    return AllyCollection().GetNearest(Position(), buffRange, &herself);
}

float AIWitch2::GetCustomSkillCondition(int index) const {
    // Condition 1 is 1 while another ally is within buffRange and 0 otherwise, so a skill can wait
    // for company. Other indices keep the answer of the base class.
    if (index != 1) return AIEnemy::GetCustomSkillCondition(index);
    return NearestAlly() ? 1 : 0;
}

} // namespace Quorvane2::inline Actors

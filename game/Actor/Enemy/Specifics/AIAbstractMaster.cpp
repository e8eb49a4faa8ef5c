/*
 * Runs a boss that consists of the children it spawns. Each child is requested asynchronously; on
 * arrival it is adopted, its hit points join the shared total, and it enters the list that Alive,
 * aiming and dying consult. The master's death passes through HandleDie, which a fallen child
 * reaches by CheckDie and which goes on only when no child lasts.
 */
#include "game/Actor/Enemy/Specifics/AIAbstractMaster.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Actor/States/DeadStates.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Missions/RunData.h"

namespace Quorvane2::inline Actors {

ENGINE_TYPE(AIMasterCore, AIBoss) {
    FIELD(childConfig);
    FIELD(spawnRadius);
    FIELD(count).AtLeast(0);
    FIELD(runData).Required();
}

void AIMasterCore::Validate(Validation& check) const {
    AIBoss::Validate(check);
    AIConfig::CountAsSpawned(childConfig.Get(), check, "childConfig");
}

void AIMasterCore::Initialize() {
    AIBoss::Initialize();
    SetUp();
}

std::vector<Ref<State>> AIMasterCore::MakeStates() {
    return {New<State>(), New<DeadExplodeState>(*this)};
}

void AIMasterCore::SetUp() {
    // A negative count becomes 0 here, since the vector would take it as a huge size.
    SpawnChildren(std::vector(std::max(count, 0), childConfig));
}

void AIMasterCore::SpawnChildren(const std::vector<Ref<AIConfig>>& configs) {
    // Zeroed before the spawns because every arrival adds to it: three children of 100 take it
    // through 100 and 200 to 300.
    GetEnemyStat().maxHp = 0;
    children.clear();
    for (const Ref<AIConfig>& each : configs) {
        each->SpawnAsync({.teamConfig = teamConfig,
                          .position = Position() + SimpleMath::RandomOnCircleXZ() * spawnRadius,
                          .threatLevel = runData->selectedThreat,
                          .appearAnim = true,
                          .canDrop = true,
                          .zoneIndex = ZoneIndex(),
                          .onCompleted = {this, &AIMasterCore::OnChildArrived}});
    }
}

void AIMasterCore::OnChildArrived(AIEnemy& child) {
    Adopt(child);
    GetEnemyStat().maxHp += child.MaxHp();
    SetHp(GetEnemyStat().maxHp);
    ShowBossHp();
    children.push_back(child);
}

bool AIMasterCore::AnyChildLasts() const {
    // An empty reference counts as a child that no longer lasts.
    return std::ranges::any_of(children, [this](const Ref<AIEnemy>& child) { return child && Lasts(*child); });
}

bool AIMasterCore::Alive() const {
    return children.empty() || AnyChildLasts();
}

IDamageTaker* AIMasterCore::GetAimedEnemy(const Vec3& /*forward*/, float /*range*/, bool /*followAngle*/) {
    for (const Ref<AIEnemy>& child : children) {
        // The first child in order of arrival that aims at a player decides; targets of other
        // types are passed over.
        IDamageTaker* target = child ? child->AimedEnemy() : nullptr;
        if (target && HasFlag(target->Type(), ActorType::Player)) return target;
    }
    return nullptr;
}

void AIMasterCore::HandleDie(const CombinedDamageForceData& force) {
    // With one of three children still lasting, nothing happens; the call for the last one goes
    // through.
    if (!AnyChildLasts()) AIBoss::HandleDie(force);
}

} // namespace Quorvane2::inline Actors

/*
 * Lets an evoker bring in enemies while its clip plays. The routine only turns the caster towards
 * its aim until the stop-tracking event; the summoning itself hangs on the shoot events, each of
 * which picks a random summon point and requests one enemy. The derived skill changes the zone
 * through a virtual method and adds an effect before the shot.
 */
#include "game/Skills/Enemy/SummonSkills.h"

#include "engine/Reflection/Describe.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Combat/TeamConfig.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rooms/BaseRoom.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Variables/RunVariables.h"

namespace Quorvane2::inline Skills {

namespace {
constexpr float SummonPointReach = 10;
}

ENGINE_TYPE(SummonAISkill, Skill) {
    FIELD(animation).AnimatorState();
    FIELD(config).Required();
    FIELD(runData).Required();
    FIELD(curRoom).Required();
    FIELD(trackingSpeed).AtLeast(0);
    FIELD(throwFeedback);
}

ENGINE_TYPE(EvokerSummonSkill, SummonAISkill) {}

AIEvoker& SummonAISkill::Evoker() const {
    return dynamic_cast<AIEvoker&>(*actor);
}

void SummonAISkill::Validate(Validation& check) const {
    Skill::Validate(check);
    AIConfig::CountAsSpawned(config.Get(), check, "config");
}

Routine SummonAISkill::IEPerform() {
    actor->StopMovement();
    actor->OnSkillBeginAttack();
    actor->PlayAnimation(animation, {.fade = true});
    PlayIfSet(throwFeedback);
    // `PrepareSkill` switches tracking on, so she turns from the first frame without a
    // begin-tracking event.
    while (tracking) {
        actor->RotateDirection(GetAimedDirection(), trackingSpeed, false);
        co_await NextFrame();
    }
    actor->OnSkillEndAttack();
}

void SummonAISkill::OnShoot(int) {
    const Vec3 point = SimpleMath::GetRandomElement(Evoker().SummonPoints())->Position();
    Vec3 pos = NavHelper::Snap(point, SummonPointReach, NavMesh::Walkable);
    // Only the sideways part of the snap is kept. A point that snaps to a height of 3 while the
    // evoker stands at 0 yields a spawn at 0. The facing below is worked out from this final
    // position.
    pos.y = actor->Position().y;
    SpawnEnemy(pos, curRoom->Value()->GetRotationFacingPlayer(pos));
}

// The zone comes from the virtual `SummonZoneIndex`, so the same request serves enemies of the
// evoker's zone and those of none.
void SummonAISkill::SpawnEnemy(const Vec3& pos, const Quat& rotation) const {
    config->SpawnAsync({.teamConfig = actor->GetTeamConfig(),
                        .position = pos,
                        .rotation = rotation,
                        .threatLevel = runData->selectedThreat,
                        .appearAnim = true,
                        .zoneIndex = SummonZoneIndex()});
}

void EvokerSummonSkill::OnPrepareShoot(int) {
    PlayIfSet(Evoker().FxLanternActive());
}

} // namespace Quorvane2::inline Skills

/*
 * Makes an enemy leap away from a player who has come too close. The routine measures the gap
 * once, `PrepareJump` settles the landing and starts the clip, and the clip's shoot event performs
 * the leap through `OnShoot`.
 */
#include "game/Skills/Enemy/NomadSkills.h"

#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "game/Actor/Player/Player.h"
#include "game/Helper/NavHelper.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Skills {

namespace {
constexpr float RetreatLandingReach = 30;
}

ENGINE_TYPE(AINomadSmokeSkill, Skill) {
    FIELD(jumpAnim).AnimatorState();
    FIELD(playerVariable).Required();
    FIELD(distance);
    FIELD(jumpHeight);
    FIELD(jumpTime).AtLeast(0);
}

Routine AINomadSmokeSkill::IEPerform() {
    actor->OnSkillBeginAttack();
    const Vec3 away = actor->Position() - playerVariable->Value()->Position();
    // A player exactly at `distance` counts as far enough. With a distance of 6 and a player 4
    // metres away, she aims for a spot 10 metres from the player.
    distance > Length(away) ? PrepareJump(away) : actor->OnSkillCanMoveNextSkill();
    co_await NextFrame();
}

void AINomadSmokeSkill::PrepareJump(const Vec3& away) {
    const Vec3 wanted = actor->Position() + Normalized(away) * distance;
    const auto landing = NavMesh::SamplePosition(wanted, RetreatLandingReach, NavMesh::Walkable);
    _targetJumpPos = landing.value_or(wanted);
    _canJump = landing.has_value();
    actor->PlayAnimation(jumpAnim, {.fade = true});
    // The tween alone is to carry her, so the clip's own motion is switched off until she lands.
    actor->SetRootMotionMult(0);
    actor->RotateDirection(Flat(away), 0, true);
}

void AINomadSmokeSkill::OnShoot(int) {
    if (!_canJump) return;
    actor->DisableMovement();
    // The path is tested at take-off, from where she then stands. If the landing cannot be walked
    // to, she jumps on the spot.
    if (!NavHelper::CanWalk(actor->Position(), _targetJumpPos)) _targetJumpPos = actor->Position();
    Tweens::Jump(actor->GetTransform(), _targetJumpPos, jumpHeight, 1, jumpTime).OnComplete([jumper = actor] {
        jumper->EnableMovement();
        jumper->Warp(jumper->Position());
        jumper->SetRootMotionMult(1);
    });
}

} // namespace Quorvane2::inline Skills

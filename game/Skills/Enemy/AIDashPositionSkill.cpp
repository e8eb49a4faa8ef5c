/*
 * Carries an enemy's dash from wind-up to clean-up. PrepareSkill tries to teleport the actor near
 * the player and shows a marker; IEPerform then aims until the trail event raises _startDash, and
 * moves the actor frame by frame until HasDashEnded is true. The phases share dashPosition, which
 * is rewritten on tracked frames of the aim and later read by the movement, the end test and the
 * slash effect.
 */
#include "game/Skills/Enemy/AIDashPositionSkill.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/Animation/AnimationClip.h"
#include "engine/Reflection/Describe.h"
#include "game/Actor/Player/Player.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/HurtBoxHelper.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"
#include "game/Variables/PlayerVariable.h"

namespace Quorvane2::inline Skills {

namespace {
constexpr float DashWarpReach = 100;
constexpr float DashPointReach = 30;
constexpr float DashArrival = 0.2f;
} // namespace

ENGINE_ENUM(DashBehaviour, DashToFarCorner, DashToPosition, RandomAroundTarget, PassThroughTarget);

ENGINE_TYPE(AIDashPositionSkill, Skill) {
    FIELD(playerVariable).Required();
    FIELD(animation).AnimatorState();
    FIELD(stopAnimation).AnimatorState();
    FIELD(animSpeed).AtLeast(0);
    FIELD(clip).Required();
    FIELD(dashSpeed).AtLeast(0);
    FIELD(dashBehaviour);
    FIELD(position);
    FIELD(value);
    FIELD(passThroughOffset);
    FIELD(horizontalOffset);
    FIELD(hurtBoxGroupTemplates);
    FIELD(damageLayer);
    FIELD(hitDatas);
    FIELD(extraDamageFrame);
    FIELD(hurtBoxResetInterval);
    FIELD(indicatorTemplate).Required(); // The dash's end is only chosen while the marker is placed.
    FIELD(fxSlash);
    FIELD(indicatorDuration).AtLeast(0);
    FIELD(indicatorOffset);
    FIELD(dashFeedback);
    FIELD(slashFeedback);
    FIELD(hitFeedback);
}

void AIDashPositionSkill::OnAttach() {
    Skill::OnAttach();
    actor->OnDespawnEvent().Add(this, &AIDashPositionSkill::OnActorDespawn);
}

// Does the same clean-up as a despawn, so detaching from a living actor leaves neither the marker
// nor the subscription behind.
void AIDashPositionSkill::OnDetach() {
    Skill::OnDetach();
    if (actor) OnActorDespawn(*actor);
}

void AIDashPositionSkill::OnActorDespawn(IActor& owner) {
    _activeIndicator.Despawn(*pools);
    owner.OnDespawnEvent().Remove(this, &AIDashPositionSkill::OnActorDespawn);
}

void AIDashPositionSkill::PrepareSkill() {
    actor->StopMovement();
    // A _startDash left over from the last use would skip the aiming loop and dash at once to the
    // old dashPosition.
    stopped = _startDash = false;
    _currentIndicatorVal = _currentFrame = _lastFrame = 0;
    if (!hurtBoxGroupTemplates.empty()) {
        HurtBoxHelper::SetupHurtBoxes(*pools, *actor, hurtBoxGroupTemplates, _hurtBoxGroups, _hurtBoxes);
        SetupCombineDamage(0);
    }
    RandomWarpAroundPlayer();
    // The marker is kept between uses, as DoStop only hides it; OnActorDespawn is what gives it
    // back to the pool.
    if (!_activeIndicator && indicatorTemplate) _activeIndicator = pools->Spawn(indicatorTemplate);
    ShowIndicator(true);
}

void AIDashPositionSkill::SetupCombineDamage(int index) {
    if (hitDatas.empty()) return;
    const MeleeHitData& hit = hitDatas[std::clamp(index, 0, static_cast<int>(hitDatas.size()) - 1)];
    _combinedDamageData = CombinedDamageData::Combine(GetDamageSourceData(), hit.damageConfig);
}

// Prefers a random point on the circle around the player, if it can be walked to from here.
// Otherwise an actor outside the circle is brought in along the line to the player: from z = 12,
// with the player at the origin and a radius of 5, it lands at z = 5. One already inside stays
// put.
void AIDashPositionSkill::RandomWarpAroundPlayer() {
    const Vec3 player = playerVariable->Value()->Position();
    const auto spot = NavMesh::SamplePosition(player + SimpleMath::RandomOnCircleXZ() * Radius(), DashWarpReach);
    if (!spot) return;
    if (NavHelper::CanWalk(actor->Position(), *spot)) {
        actor->Warp(*spot);
    } else if (Distance(actor->Position(), player) > Radius()) {
        actor->Warp(player + Normalized(actor->Position() - player) * Radius());
    }
}

Routine AIDashPositionSkill::IEPerform() {
    actor->OnSkillBeginAttack();
    actor->PlayAnimation(animation, {.speed = animSpeed, .fade = true});
    actor->SetRootMotionMult(0);
    PlayIfSet(dashFeedback);
    while (!_startDash) {
        Aim();
        co_await NextFrame();
    }

    ShowIndicator(false);
    while (true) {
        // The course runs from the dash's start to its end, not from the current place, so an
        // actor pushed aside keeps its heading and an overshoot does not turn it back.
        actor->MoveDirection(dashPosition - _startDashPosition, dashSpeed);
        if (HasDashEnded()) break;
        RunHurtBoxes();
        co_await NextFrame();
    }

    stopped = true;
    actor->StopMovement();
    if (stopAnimation.empty()) {
        actor->OnSkillEndAttack();
        actor->OnSkillCanMoveNextSkill();
    } else {
        actor->PlayAnimation(stopAnimation, {.fade = true});
    }
}

void AIDashPositionSkill::Aim() {
    if (_track) actor->RotateDirection(Flat(playerVariable->Value()->Position() - actor->Position()), 0, true);
    _currentIndicatorVal += Time::DeltaTime() / indicatorDuration;
    if (!_activeIndicator) return;
    _activeIndicator->UpdateValues(_currentIndicatorVal);
    if (!_track) return;
    // GetDashPosition runs before the call, so the length LayAlongDash takes from dashPosition is
    // already this frame's.
    LayAlongDash(_activeIndicator->GetTransform(), GetDashPosition() + actor->GetTransform().Right() * indicatorOffset);
}

Vec3 AIDashPositionSkill::GetDashPosition() {
    return dashPosition = NavHelper::Snap(ChooseDashPoint(), DashPointReach, NavMesh::Walkable);
}

// For the far corner, an aim at (3, 0, -5) and a value of 10 give (-10, 0, 10). Passing from the
// origin through a player at (0, 0, 10) with a passThroughOffset of 3 gives (0, 0, 13), which a
// horizontalOffset of 2 shifts to (2, 0, 13).
Vec3 AIDashPositionSkill::ChooseDashPoint() const {
    switch (dashBehaviour) {
    case DashBehaviour::DashToFarCorner: {
        const Vec3 aim = GetAimedPosition() - MapPosition();
        return MapPosition() + Vec3(aim.x < 0 ? value : -value, 0, aim.z < 0 ? value : -value);
    }
    case DashBehaviour::DashToPosition: return position;
    case DashBehaviour::RandomAroundTarget: return GetAimedPosition() + SimpleMath::RandomOnCircleXZ() * value;
    case DashBehaviour::PassThroughTarget: {
        const Vec3 player = playerVariable->Value()->Position();
        const Vec3 beyond = player + Normalized(player - actor->Position()) * passThroughOffset;
        return beyond + Normalized(Vec3(beyond.z, 0, -beyond.x)) * horizontalOffset;
    }
    }
    throw std::out_of_range("dashBehaviour");
}

void AIDashPositionSkill::LayAlongDash(Transform& thing, const Vec3& facing) const {
    const Vec3 from = actor->Position();
    thing.SetPositionAndRotation(from, FromToRotation(Axis::Forward, facing - from));
    thing.SetLocalScale({1, 1, Distance(from, dashPosition)});
}

void AIDashPositionSkill::ShowIndicator(bool shown) const {
    if (_activeIndicator) _activeIndicator->GetSceneObject().SetActive(shown);
}

void AIDashPositionSkill::OnBeginTrail(int) {
    _startDash = true;
    _startDashPosition = actor->Position();
    stuckWatch.Restart(_startDashPosition);
    if (!fxSlash) return;
    _activeSlashFX.Despawn(*pools);
    _activeSlashFX = pools->Spawn(fxSlash);
    LayAlongDash(_activeSlashFX->GetTransform(), dashPosition);
    _activeSlashFX->GetSceneObject().SetActive(false);
}

// The sign test catches a step too long to stop within DashArrival: on a dash from z = 0 to z =
// 10, a frame that ends at 10.5 leaves -0.5, which points against the dash and makes the product
// negative.
bool AIDashPositionSkill::HasDashEnded() {
    const Vec3 left = Flat(dashPosition - actor->Position());
    const bool hasOvershot = Dot(left, dashPosition - _startDashPosition) < 0;
    return Length(left) <= DashArrival || hasOvershot || stuckWatch.IsStuck(actor->Position());
}

void AIDashPositionSkill::RunHurtBoxes() {
    // An interval of zero or less, like the default of -1, never clears. With 0.5 and a last
    // clearing at 10.0, the next comes on the first frame after 10.5.
    const bool clear = hurtBoxResetInterval > 0 && Time::Now() - _lastTimeClearHurtBox > hurtBoxResetInterval;
    if (clear) _lastTimeClearHurtBox = Time::Now();
    if (hurtBoxGroupTemplates.empty()) return;
    HurtBoxHelper::ExecuteFrameBaseHurtBox(*actor, TeamLayerMask(actor.Get(), damageLayer), animation, *clip,
                                           _hurtBoxes, _combinedDamageData, clear, _currentFrame, extraDamageFrame,
                                           _lastFrame, std::bind_front(&AIDashPositionSkill::OnHit, this));
}

void AIDashPositionSkill::OnHit(const Vec3& /*pos*/, const Vec3& /*dir*/, HitType hitType, IDamageTaker&) {
    hitFeedback.Play(hitType);
}

void AIDashPositionSkill::OnShoot(int) {
    // The lease is emptied before the slash is shown, so DoStop no longer despawns it and the
    // effect can outlast the skill.
    if (ParticleSystem* slash = std::exchange(_activeSlashFX, {}).Get()) {
        slash->GetSceneObject().SetActive(true);
        ReplayIfSet(slash);
    }
    PlayIfSet(slashFeedback);
}

void AIDashPositionSkill::DoStop() {
    HurtBoxHelper::DespawnHurtBoxes(*pools, _hurtBoxGroups);
    ShowIndicator(false);
    _activeSlashFX.Despawn(*pools);
}

} // namespace Quorvane2::inline Skills

/*
 * Adds ground markers and a timed freeze of the aim to charged shots, and holds a separate shot
 * that lasts as long as its missile. WarnedChargeSkill owns the list of markers, which Marker
 * fills on demand and which is emptied by the shot, the stop or the owner's despawn. The two
 * skills built on it place and fill those markers in UpdateIndicator, and start the freeze through
 * CancelTrackAfter.
 */
#include "game/Skills/Enemy/EnemyRangedSkills.h"

#include <algorithm>

#include "engine/Core/Time.h"
#include "engine/Physics/Physics.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline Skills {

namespace {
constexpr float FanLift = 0.01f;
constexpr float PathStretchLength = 15;
constexpr float MaxPathFill = 0.97f;
} // namespace

ENGINE_TYPE(WarnedChargeSkill, RangedAutoChargeSkill) {}

ENGINE_TYPE(RangedEnemyShotgunSkill, WarnedChargeSkill) {
    FIELD(delayCancelTrack).AtLeast(0);
}

ENGINE_TYPE(TwinRatsShootSkill, WarnedChargeSkill) {
    FIELD(bounceCount).AtLeast(0);
    FIELD(cancelTrackTime).AtLeast(0);
}

ENGINE_TYPE(SpiderRangedSkill, RangedSkill) {}

void WarnedChargeSkill::OnAttach() {
    RangedAutoChargeSkill::OnAttach();
    actor->OnDespawnEvent().Add(this, &WarnedChargeSkill::OnActorDespawn);
}

void WarnedChargeSkill::OnDetach() {
    RangedAutoChargeSkill::OnDetach();
    if (actor) OnActorDespawn(*actor);
}

void WarnedChargeSkill::OnActorDespawn(IActor& owner) {
    DespawnMarkers();
    owner.OnDespawnEvent().Remove(this, &WarnedChargeSkill::OnActorDespawn);
}

void WarnedChargeSkill::OnShoot(int index) {
    RangedAutoChargeSkill::OnShoot(index);
    if (!weapons.empty()) weapons.front()->StopCharge();
    DespawnMarkers();
}

void WarnedChargeSkill::DoStop() {
    RangedAutoChargeSkill::DoStop();
    // A wait still running from this use would otherwise switch the tracking off in the middle of
    // a later one.
    actor->StopRoutine(cancelTrackRoutine);
    DespawnMarkers();
}

void WarnedChargeSkill::CancelTrackAfter(float seconds) {
    cancelTrackRoutine = actor->StartRoutine(IEDelayCancelTrack(seconds));
}

Routine WarnedChargeSkill::IEDelayCancelTrack(float seconds) {
    co_await WaitSeconds(seconds);
    CacheInput();
    tracking = false;
}

// Asking for index 3 with two markers present spawns two more. The template must be set, which the
// callers check first. The reference is good only until DespawnMarkers.
MaterialModifyIndicator& WarnedChargeSkill::Marker(int index) {
    while (std::ssize(_activeIndicators) <= index) _activeIndicators.emplace_back(pools->Spawn(shootIndicatorTemplate));
    return *_activeIndicators[index].operator->();
}

void WarnedChargeSkill::DespawnMarkers() {
    // The list is emptied first, so the call from DoStop after a shot finds nothing left to
    // despawn.
    for (Lease<MaterialModifyIndicator>& marker : std::exchange(_activeIndicators, {})) marker.Despawn(*pools);
}

void RangedEnemyShotgunSkill::PrepareSkill() {
    WarnedChargeSkill::PrepareSkill();
    // Stays hidden until UpdateIndicator has given it a place.
    if (shootIndicatorTemplate) Marker(0).GetSceneObject().SetActive(false);
}

void RangedEnemyShotgunSkill::OnPrepareShoot(int index) {
    WarnedChargeSkill::OnPrepareShoot(index);
    if (HasMarkers()) {
        // The width is the chord between the fan's outer edges at full range: seven pellets 10
        // degrees apart span 60 degrees, and a range of 8 gives 8 * 0.5 * 2 = 8.
        Marker(0).GetTransform().SetLocalScale({Range() * std::sin(glm::radians(Angle() / 2)) * 2, 1, Range()});
    }
    CancelTrackAfter(delayCancelTrack);
}

void RangedEnemyShotgunSkill::UpdateIndicator(const Vec3& dir) {
    WarnedChargeSkill::UpdateIndicator(dir);
    if (!HasMarkers()) return;
    MaterialModifyIndicator& fan = Marker(0);
    fan.GetSceneObject().SetActive(true);
    fan.GetTransform().SetPositionAndRotation(Flat(LauncherPosition()) + Axis::Up * (actor->Position().y + FanLift),
                                              actor->GetTransform().Rotation());
    _value += Time::DeltaTime() / holdDuration;
    fan.UpdateValues(_value);
}

void TwinRatsShootSkill::PrepareSkill() {
    WarnedChargeSkill::PrepareSkill();
    CancelTrackAfter(cancelTrackTime);
}

void TwinRatsShootSkill::UpdateIndicator(const Vec3& dir) {
    if (!shootIndicatorTemplate) return;
    // The cap keeps the fade value below from falling under 0.03, so it never reaches zero however
    // long the charge is held.
    _value = std::clamp(_value + Time::DeltaTime() / holdDuration, 0.0f, MaxPathFill);

    const LayerMask solid = LayerMask::Named({"Ground", "Wall"});
    Vec3 start = LauncherPosition();
    Vec3 heading = Normalized(dir);
    // Each pass lays one marker over one straight stretch. From the origin along z to a wall at
    // 10, the marker is centred at z = 5 and 10 long, and the heading turns back. A ray that hits
    // nothing is drawn at full length and ends the path.
    for (int i = 0; i < bounceCount; ++i) {
        const auto hit = Physics::Raycast(start, heading, PathStretchLength, solid);
        const Vec3 end = hit ? hit->point : start + heading * PathStretchLength;
        Marker(i).SetFadeValue(1 - _value);
        Transform& stretch = Marker(i).GetTransform();
        stretch.SetPositionAndRotation((start + end) / 2.0f, FromToRotation(Axis::Forward, heading));
        stretch.SetLocalScale({stretch.LocalScale().x, stretch.LocalScale().y, Distance(start, end)});
        if (!hit) break;
        heading = Normalized(Reflect(heading, hit->normal));
        start = end;
    }
}

void TwinRatsShootSkill::OnShoot(int index) {
    WarnedChargeSkill::OnShoot(index);
    // UpdateIndicator checks only the template, so running it after the shot would spawn the
    // markers that were just despawned.
    _charging = false;
}

void SpiderRangedSkill::PrepareSkill() {
    RangedSkill::PrepareSkill();
    // The flag set by the last missile would otherwise end this use at once.
    _isStop = false;
}

void SpiderRangedSkill::AfterDespawnMissileAction() {
    _isStop = true;
    // The missile may outlive its use, and must not steer whatever the owner is doing by then.
    if (!Performing() || !actor->Alive()) return;
    actor->OnSkillEndAttack();
    if (const IDamageTaker* prey = actor->AimedEnemy(); prey && prey->IsStaggering()) actor->OnSkillCanMoveNextSkill();
}

} // namespace Quorvane2::inline Skills

/*
 * Smashes the ground at several points with hurt boxes that belong to the guard itself. One index
 * stands for the same box, marker, hit point and confirmed position throughout, so these lists
 * must keep the same order. IEPerform places the boxes around the starting point each frame until
 * OnStopTracking stores their positions, after which they are held there. The trail event then
 * shows a box's marker, and the shoot event strikes with that box.
 */
#include "game/Skills/Enemy/HighGuardSmashSkill.h"

#include "engine/Reflection/Describe.h"
#include "game/Actor/Enemy/Specifics/AIHighGuard.h"
#include "game/Combat/TeamLayers.h"
#include "game/Helper/HurtBoxHelper.h"
#include "game/Helper/NavHelper.h"
#include "game/Helper/OptionalFx.h"

namespace Quorvane2::inline Skills {

namespace {

constexpr float SmashPointReach = 20;
constexpr float SmashMarkerLift = 0.1f;
constexpr float SmashMarkerFillSeconds = 0.5f;

// Turns a radius into a diameter, for the marker and the effect alike: a radius of 1.5 gives (3,
// 2, 3).
Vec3 SmashScale(const HurtBox& box) {
    return {2 * box.Radius(), 2, 2 * box.Radius()};
}

} // namespace

ENGINE_TYPE(HighGuardSmashSkill, Skill) {
    FIELD(indicatorTemplate).Required();
    FIELD(fxSmash).Required();
    FIELD(hitsData);
    FIELD(smashFeedback);
    FIELD(animation).AnimatorState();
}

// Throws std::bad_cast if the owner is any other kind of actor.
AIHighGuard& HighGuardSmashSkill::Guard() const {
    return dynamic_cast<AIHighGuard&>(*actor);
}

void HighGuardSmashSkill::PrepareSkill() {
    ClearIndicators();
    // UpdateHurtBoxes takes a filled list as the sign that the aim is frozen, so old entries would
    // pin the boxes to the last use's places.
    _confirmedPositions.clear();
    hurtBoxes = Guard().GetHurtBoxes();
    _startPos = actor->Position();
    // The guard needs at least one hurt box, as at(0) throws on an empty list.
    const Ref<HurtBoxGroup> hurtBoxGroup = hurtBoxes.at(0)->GetComponentInParent<HurtBoxGroup>();
    hurtBoxGroup->Initialize();
    for (const Ref<HurtBox>& box : hurtBoxes) {
        box->Initialize();
        MaterialModifyIndicator& marker = pools->Spawn(indicatorTemplate);
        _activeIndicators.emplace_back(marker);
        marker.GetTransform().SetPosition(box->GetTransform().Position());
        marker.GetSceneObject().SetActive(false);
    }
    PlayIfSet(Guard().FxCharge());
    SetupCombineDamage(0);
}

void HighGuardSmashSkill::SetupCombineDamage(int index) {
    if (hitsData.empty()) return;
    _combinedDamageData = CombinedDamageData::Combine(GetDamageSourceData(), hitsData.at(index).damageConfig);
}

Routine HighGuardSmashSkill::IEPerform() {
    actor->PlayAnimation(animation, {.fade = true});
    actor->SetRootMotionMult(rootMotionMult);
    while (true) {
        // Goes before UpdateIndicator, which copies the boxes' positions; the other way round the
        // markers would trail a frame behind.
        UpdateHurtBoxes();
        if (_tracking) {
            actor->RotateDirection(GetAimedDirection(), 0, true);
            UpdateIndicator();
        }
        co_await NextFrame();
    }
}

void HighGuardSmashSkill::UpdateHurtBoxes() {
    for (std::size_t i = 0; i < hurtBoxes.size(); ++i) {
        Transform& box = hurtBoxes[i]->GetTransform();
        if (_confirmedPositions.empty()) {
            // Measured from where the skill began, so an actor moved by its animation does not
            // drag the points along, though turning still swings them. From (5, 0, 0) facing along
            // x, a local point of (0, 0, 3) lands at (8, 0, 0) before snapping.
            const Vec3 offset = actor->GetTransform().Rotation() * Guard().LocalHitPoints().at(i)->LocalPosition();
            box.SetPosition(NavHelper::Snap(_startPos + offset, SmashPointReach));
        } else {
            box.SetPosition(_confirmedPositions[i]);
        }
    }
}

void HighGuardSmashSkill::UpdateIndicator() {
    for (std::size_t i = 0; i < _activeIndicators.size(); ++i) {
        Transform& marker = _activeIndicators[i]->GetTransform();
        marker.SetLocalScale(SmashScale(*hurtBoxes[i]));
        marker.SetPositionAndRotation(hurtBoxes[i]->GetTransform().Position() + Axis::Up * SmashMarkerLift,
                                      FromToRotation(Axis::Forward, actor->ForwardDirection()));
    }
}

void HighGuardSmashSkill::OnStopTracking(int) {
    _tracking = false;
    // From here on UpdateHurtBoxes reads these by box index, so there must be one for each box.
    for (const Ref<HurtBox>& box : hurtBoxes) _confirmedPositions.push_back(box->GetTransform().Position());
}

void HighGuardSmashSkill::OnBeginTrail(int index) {
    const Lease<MaterialModifyIndicator>& marker = _activeIndicators.at(index);
    marker->GetSceneObject().SetActive(true);
    marker->StartUpdate(SmashMarkerFillSeconds);
}

void HighGuardSmashSkill::OnShoot(int index) {
    HurtBox& box = *hurtBoxes.at(index);
    const Vec3 point = NavHelper::Snap(box.GetTransform().Position(), SmashPointReach);
    box.GetTransform().SetPosition(point);
    // Only this box is passed on, so one event strikes at one point, the same one the effect is
    // placed at.
    HurtBoxHelper::ExecuteManualHurtBox(point, Axis::Up, TeamLayerMask(actor.Get(), LayerMaskType::EnemyHitBoxLayer),
                                        _combinedDamageData, false, {box});
    ParticleSystem& fx = pools->Spawn(fxSmash);
    fx.GetTransform().SetPosition(point);
    fx.GetTransform().SetLocalScale(SmashScale(box));
    ReplayIfSet(fx);
    StopIfSet(Guard().FxCharge());
    ClearIndicators();
    PlayIfSet(smashFeedback);
}

void HighGuardSmashSkill::ClearIndicators() {
    for (Lease<MaterialModifyIndicator>& marker : std::exchange(_activeIndicators, {})) marker.Despawn(*pools);
}

} // namespace Quorvane2::inline Skills

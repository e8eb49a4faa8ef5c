/*
 * Spawned groups go into one list for despawning, and their boxes into another for scanning. The
 * frame-based and the manual path both filter the boxes and hand each to ExecuteHurtBox, which
 * scans it, works out the push and deals the damage. The groups' sets of takers last from call to
 * call until a caller passes `clear`. Scan and ScanCheck are the sphere queries, which work in a
 * collider buffer of the caller's.
 */
#include "game/Helper/HurtBoxHelper.h"

#include <algorithm>
#include <utility>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Animator.h"
#include "engine/Physics/Collider.h"
#include "engine/Physics/Physics.h"
#include "framework/ObjectPooling/Pools.h"
#include "framework/Utils/Extensions/TransformExtensions.h"
#include "game/SubCombat/SmallEffects.h"

namespace Quorvane2::inline Helpers::HurtBoxHelper {
namespace {

void ClearHitSets(const HurtBoxes& hurtBoxes) {
    for (const Ref<HurtBox>& box : hurtBoxes) box->Group().DamageTakers().clear();
}

// Asked anew for each box inside the loops, as a hit by one box may despawn the next.
bool IsOut(const Ref<HurtBox>& box) {
    return box && box->GetSceneObject().ActiveInHierarchy();
}

// Adds `to` even if `from` was not in the mask. A second call changes nothing, so it does not
// toggle back.
void ReplaceLayer(LayerMask& mask, std::string_view from, std::string_view to) {
    mask = (mask & ~LayerMask::Named({from})) | LayerMask::Named({to});
}

} // namespace

void SetupHurtBoxes(Pools& pools, IActor& owner, const HurtBoxGroups& templates, HurtBoxGroups& groups,
                    HurtBoxes& hurtBoxes) {
    // Clearing only forgets the old groups. They must have gone through DespawnHurtBoxes before,
    // or they stay spawned.
    groups.clear();
    hurtBoxes.clear();
    for (const Ref<HurtBoxGroup>& groupTemplate : templates) {
        HurtBoxGroup& group = pools.Spawn(groupTemplate, &owner.GetTransform());
        TransformExtensions::ResetLocal(group.GetTransform(), true);
        groups.push_back(group);
        for (HurtBox* box : group.GetComponentsInChildren<HurtBox>()) hurtBoxes.push_back(box);
    }
}

void DespawnHurtBoxes(Pools& pools, HurtBoxGroups& groups) {
    // The caller's list is empty before the first despawn, so a repeated or nested call finds
    // nothing to return twice.
    for (const Ref<HurtBoxGroup>& group : std::exchange(groups, {})) pools.Despawn(group);
}

// The boxes and the damage are copies, as a hit may change or free what they were taken from.
// NOLINTBEGIN(performance-unnecessary-value-param)
void ExecuteFrameBaseHurtBox(IActor& owner, LayerMask layerMask, std::string_view animation, const AnimationClip& clip,
                             HurtBoxes hurtBoxes, CombinedDamageData damage, bool clear, float& currentFrame,
                             float extraFrames, float& lastFrame, const HitCallback& onHit) {
    // NOLINTEND(performance-unnecessary-value-param)
    if (clear) ClearHitSets(hurtBoxes);
    const Animator* animator = owner.GetAnimator();
    // Leaves both frames as they are, so the next call that gets past here covers the whole span
    // since the last one that did.
    if (!animator || animator->CurrentState() != animation || animator->IsInTransition()) return;

    // A clip of 2 seconds at 30 frames a second, a quarter of the way through, is at frame 15.
    currentFrame = clip.Length() * clip.FrameRate() * animator->NormalizedTime();
    for (const Ref<HurtBox>& box : hurtBoxes) {
        if (!IsOut(box) || !box->IsLive(lastFrame, currentFrame, extraFrames)) continue;
        owner.SetDealingDamage(true);
        ExecuteHurtBox(owner.Position(), owner.ForwardDirection(), layerMask, *box, damage, onHit);
    }
    // Moved on only after the loop, so that the boxes are all tested against the same span.
    lastFrame = currentFrame;
}

void ExecuteHurtBox(const Vec3& position, const Vec3& direction, LayerMask layerMask, HurtBox& hurtBox,
                    const CombinedDamageData& damage, const HitCallback& onHit, const IDamageTaker* excluded) {
    for (const HitScanData& hit : hurtBox.Scan(layerMask)) {
        IDamageTaker* taker = hit.damageTaker.Get();
        // The hits were gathered before damage was dealt, so an earlier one may have removed this
        // taker.
        if (!taker || taker == excluded) continue;

        // With explosion force, an attack from (1, 0, 1) pushes a taker at (4, 2, 5) along (0.6,
        // 0, 0.8): the height is dropped before normalising.
        Vec3 push = Normalized(hurtBox.ExplosionForce() ? Flat(taker->Position() - position) : direction);
        // A taker straight above or below the position has no flat offset to be pushed along.
        if (hurtBox.ExplosionForce() && IsZero(push)) push = direction;
        const HitType hitType = taker->TakeDamage(hit.Shape(damage, push, position));
        if (onHit) onHit(hit.hitColliderPosition, push, hitType, *taker);
    }
}

// NOLINTBEGIN(performance-unnecessary-value-param): copies, as above
void ExecuteManualHurtBox(const Vec3& position, const Vec3& direction, LayerMask layerMask, CombinedDamageData damage,
                          bool clear, HurtBoxes hurtBoxes, const HitCallback& onHit, const IDamageTaker* excluded) {
    // NOLINTEND(performance-unnecessary-value-param)
    if (clear) ClearHitSets(hurtBoxes);
    for (const Ref<HurtBox>& box : hurtBoxes) {
        if (IsOut(box)) ExecuteHurtBox(position, direction, layerMask, *box, damage, onHit, excluded);
    }
}

bool ExecuteManualHurtBoxCheck(LayerMask layerMask, const HurtBoxes& hurtBoxes) {
    return std::ranges::any_of(hurtBoxes, [&](const Ref<HurtBox>& box) { return box->ScanCheck(layerMask); });
}

std::vector<HitScanData> Scan(const Vec3& center, float radius, std::span<Collider*> buffer, DamageTakerSet& alreadyHit,
                              LayerMask layerMask) {
    std::vector<HitScanData> hits;
    // The size of the buffer caps how many colliders one scan can see.
    for (const Collider* collider : buffer.first(Physics::OverlapSphere(center, radius, buffer, layerMask))) {
        auto* taker = collider->GetComponentInParent<IDamageTaker>();
        // Recorded before the test for life: a dead taker is not returned, yet counts as met.
        // Further colliders of the same taker stop here.
        if (!alreadyHit.insert(taker).second) continue;
        if (taker && taker->Alive()) {
            hits.push_back({taker, collider->GetTransform().Position(), collider->ClosestPoint(center)});
        }
        if (auto* hitFx = collider->GetComponent<ColliderHitFx>()) hitFx->OnHit(center, {});
    }
    return hits;
}

// A collider on the given layers is enough, even without a living taker, and nothing is recorded.
bool ScanCheck(const Vec3& center, float radius, std::span<Collider*> buffer, LayerMask layerMask) {
    return Physics::OverlapSphere(center, radius, buffer, layerMask) > 0;
}

void SwitchDamageLayer(LayerMask& layerMask) {
    ReplaceLayer(layerMask, "Hurbox_1", "Hurbox_2");
}

void SwitchHitBoxLayer(LayerMask& layerMask) {
    ReplaceLayer(layerMask, "Hitbox_2", "Hitbox_1");
}

} // namespace Quorvane2::inline Helpers::HurtBoxHelper

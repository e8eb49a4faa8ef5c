/*
 * Finds the fighters inside spheres and records how each is to be hurt. A group hands itself to
 * its boxes, and `Scan` passes the group's shared set of takers to the search, so boxes of one
 * group do not each report the same fighter. The resulting `HitScanData` later turns the attack's
 * damage into that taker's share through `Shape`.
 */
#include "game/Skills/HurtBox/HurtBox.h"

#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/NestrelDrawing.h"
#include "framework/Utils/SimpleMath.h"
#include "game/Helper/HurtBoxHelper.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(HurtBoxGroup, BaseMono) {}

ENGINE_TYPE(HurtBox, BaseMono) {
    FIELD(radius);
    FIELD(damageScale);
    FIELD(insideRadiusRatio);
    FIELD(insideDamageScale);
    FIELD(overrideInsideDamageForce);
    FIELD(insideDamageForce);
    FIELD(explosionForce);
    FIELD(startFrame);
    FIELD(endFrame);
}

CombinedDamageData HitScanData::Shape(CombinedDamageData damage, const Vec3& direction, const Vec3& center) const {
    damage.damage *= damageScale;
    damage.UpdateDamageForce(direction, hitPosition, center);
    // Comes after the force has been worked out, so that the override has the last word. `damage`
    // is a copy, and the caller's stays as it was for the next taker.
    if (overrideDamageForce) damage.OverrideDamageForce(damageForce);
    return damage;
}

void HurtBoxGroup::Initialize() {
    damageTakers.clear();
    for (HurtBox* box : GetComponentsInChildren<HurtBox>()) box->SetGroup(*this);
}

void HurtBox::Validate(Validation& check) const {
    check.Require(radius >= 0, "radius", "must not be negative");
}

bool HurtBox::IsLive(float lastFrame, float currentFrame, float extraFrames) const {
    if (startFrame == NoFrame || endFrame == NoFrame) return false;
    // Tests for overlap, so a slow frame cannot jump over a short window. With a window of 10 to
    // 12, a step from 8 to 15 counts. A step from 13 to 16 does not, unless `extraFrames` is at
    // least 1.
    return currentFrame >= startFrame && lastFrame <= endFrame + extraFrames;
}

std::vector<HitScanData> HurtBox::Scan(LayerMask layerMask) {
    const Vec3 center = GetTransform().Position();
    std::vector<HitScanData> hits = HurtBoxHelper::Scan(center, Radius(), hitResults, group->DamageTakers(), layerMask);
    for (HitScanData& hit : hits) {
        hit.damageScale = damageScale;
        // The inner scale replaces the outer one and does not multiply it. With a radius of 4 and
        // a ratio of 0.5, a taker 1.5 metres from the centre gets the inner values. The taker's
        // own position decides, not the point where its collider was touched.
        if (insideRadiusRatio > 0 &&
            SimpleMath::InRange(hit.damageTaker->Position(), center, Radius() * insideRadiusRatio)) {
            hit.damageScale = insideDamageScale;
            hit.overrideDamageForce = overrideInsideDamageForce;
            hit.damageForce = insideDamageForce;
        }
    }
    return hits;
}

bool HurtBox::ScanCheck(LayerMask layerMask) {
    return HurtBoxHelper::ScanCheck(GetTransform().Position(), Radius(), hitResults, layerMask);
}

void HurtBox::DrawOutline() const {
    // Looks the group up through the parents, so outlines can be drawn before `SetGroup` has been
    // called.
    if (const auto* owner = GetComponentInParent<HurtBoxGroup>()) {
        for (const HurtBox* box : owner->GetComponentsInChildren<HurtBox>()) {
            Nestrel::DrawWireSphere(box->GetTransform().Position(), box->radius, Color::White(), 0);
        }
    }
    constexpr Color Red{1, 0, 0};
    Nestrel::DrawWireSphere(GetTransform().Position(), radius, Red, 0);
    if (insideRadiusRatio > 0) Nestrel::DrawWireSphere(GetTransform().Position(), radius * insideRadiusRatio, Red, 0);
}

} // namespace Quorvane2::inline Skills

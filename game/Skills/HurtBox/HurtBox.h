#pragma once

#include <array>
#include <vector>

#include "engine/Scene/Layer.h"
#include "framework/Core/BaseMono.h"
#include "game/Combat/IDamageTaker.h"

namespace Engine {
class Collider;
}

namespace Quorvane2::inline Skills {

/// One taker that a scan has found.
struct HitScanData {
    Ref<IDamageTaker> damageTaker;
    Vec3 hitPosition;         ///< Where the touched collider's object stands.
    Vec3 hitColliderPosition; ///< The collider's point nearest to the scan's centre, where effects appear.
    float damageScale = 1;
    bool overrideDamageForce = false;
    DamageForceData damageForce;

    /// `damage` as this taker gets it: scaled, and pushing along `direction` from `center`.
    CombinedDamageData Shape(CombinedDamageData damage, const Vec3& direction, const Vec3& center) const;
};

/// The root of some hurt boxes, which between them hit a taker once until the set is cleared.
class HurtBoxGroup : public BaseMono {
public:
    /// Empties the set and takes charge of the active boxes below.
    void Initialize() override;

    DamageTakerSet& DamageTakers() { return damageTakers; }
    void SetDamageTakers(DamageTakerSet takers) { damageTakers = std::move(takers); }

private:
    DamageTakerSet damageTakers;
};

/// The sphere, centred on its object, with which an attack finds the fighters it touches.
class HurtBox : public BaseMono {
public:
    static constexpr int MaxColliders = 20;
    static constexpr int NoFrame = -1;

    void Initialize() override { overrideRadius = -1; }
    void Validate(Validation& check) const override;

    /// Throws before a group has taken charge of it.
    HurtBoxGroup& Group() const { return *group; }
    void SetGroup(HurtBoxGroup& value) { group = value; }

    /// In metres, whatever the object's scale. An override of 0 or less is none.
    float Radius() const { return overrideRadius > 0 ? overrideRadius : radius; }
    void OverrideRadius(float value) { overrideRadius = value; }

    /// Whether it pushes takers away from the attacker, instead of along the attack.
    bool ExplosionForce() const { return explosionForce; }

    /// Whether a clip that has gone from `lastFrame` to `currentFrame` has touched its window.
    bool IsLive(float lastFrame, float currentFrame, float extraFrames) const;

    /// The living takers in the sphere that its group has not met yet.
    std::vector<HitScanData> Scan(LayerMask layerMask);

    /// Whether any collider is in the sphere, met or not.
    bool ScanCheck(LayerMask layerMask);

    /// Outlines its group, and itself in red, for a viewer of debug lines.
    void DrawOutline() const;

private:
    DESCRIBED(HurtBox);

    float radius = 0;
    float damageScale = 1;
    float insideRadiusRatio = -1; ///< An inner zone, as a fraction of the radius; 0 or less for none.
    float insideDamageScale = 1;
    bool overrideInsideDamageForce = false;
    DamageForceData insideDamageForce;
    bool explosionForce = false;
    int startFrame = NoFrame;
    int endFrame = NoFrame;

    Ref<HurtBoxGroup> group;
    std::array<Collider*, MaxColliders> hitResults{}; ///< Scratch space of a scan.
    float overrideRadius = -1;
};

using HurtBoxes = std::vector<Ref<HurtBox>>;
using HurtBoxGroups = std::vector<Ref<HurtBoxGroup>>;

} // namespace Quorvane2::inline Skills

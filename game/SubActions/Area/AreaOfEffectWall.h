#pragma once

#include <deque>
#include <functional>

#include "game/Combat/TeamConfig.h"
#include "game/SubActions/Area/AreaOfEffect.h"

namespace Quorvane2::inline SubActions {

/// Lays damage areas edge to edge behind something that moves, having marked out its whole way. For floors at height 0.
class AreaOfEffectWall : public BaseMono {
public:
    AreaOfEffectWall() { tick = true; }

    void Setup(const AreaOfEffectData& data, const DamageSourceData& source, Transform& target, LayerMask layers,
               std::function<bool()> shouldStop, float range, const Vec3& direction);

    /// Takes the markers that are left with it. Its areas live on.
    void Despawn();
    void Tick() override;

    /// From one area to the next.
    float Distance() const { return 2 * areaOfEffectData.radius; }

private:
    DESCRIBED(AreaOfEffectWall);

    void SetupSpawnIndicator(const Vec3& direction, float range);
    bool HasGround(const Vec3& point) const;
    void DropArea(const Vec3& point);
    void RemoveOldestMarker();

    LayerMask ground;
    Ref<AreaOfEffect> areaOfEffectTemplate;
    Ref<Transform> indicatorTemplate; ///< Made for a radius of 1.

    Ref<Transform> followTarget;
    Vec3 lastPos; ///< Of the last area.
    AreaOfEffectData areaOfEffectData;
    DamageSourceData sourceData;
    std::function<bool()> stopCondition;
    std::deque<Lease<Transform>> listIndicators;
    LayerMask damageLayer;
};

/// Starts a wall behind its owner.
class AreaOfEffectWallAction : public SubAction {
public:
    void Trigger(Object& target, IActor* actor) override;
    void Validate(Validation& check) const override;

private:
    DESCRIBED(AreaOfEffectWallAction);

    LayerMaskType damageLayer = LayerMaskType::EnemyHitBoxLayer;
    AreaOfEffectData areaOfEffectData;
    Ref<AreaOfEffectWall> areaOfEffectWallTemplate;
};

} // namespace Quorvane2::inline SubActions

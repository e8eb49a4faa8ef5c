/*
 * Follows a moving target and drops a damage area each time it has covered one area's diameter.
 * Setup marks the expected way with indicators, and Tick lays the areas and takes markers away
 * from the front of the queue. The wall runs as long as stopCondition holds a function; it ends
 * when that returns true or the target is gone.
 */
#include "game/SubActions/Area/AreaOfEffectWall.h"

#include "engine/Reflection/Describe.h"
#include "game/Combat/TeamLayers.h"
#include "game/Skills/Indicator/GroundProbe.h"

namespace Quorvane2::inline SubActions {

ENGINE_TYPE(AreaOfEffectWall, BaseMono) {
    FIELD(ground);
    FIELD(areaOfEffectTemplate).Required();
    FIELD(indicatorTemplate).Required();
}

ENGINE_TYPE(AreaOfEffectWallAction, SubAction) {
    FIELD(damageLayer);
    FIELD(areaOfEffectData);
    FIELD(areaOfEffectWallTemplate).Required();
}

void AreaOfEffectWall::Setup(const AreaOfEffectData& data, const DamageSourceData& source, Transform& target,
                             LayerMask layers, std::function<bool()> shouldStop, float range, const Vec3& direction) {
    areaOfEffectData = data;
    sourceData = source;
    followTarget = target;
    damageLayer = layers;
    stopCondition = std::move(shouldStop);
    lastPos = target.Position();
    listIndicators.clear();
    // Comes last because it reads the radius and lastPos set above.
    SetupSpawnIndicator(direction, range);
}

void AreaOfEffectWall::SetupSpawnIndicator(const Vec3& direction, float range) {
    const float step = Distance();
    if (step <= 0) return;
    // With a radius of 1 the step is 2, so a range of 7 marks 2, 4 and 6. The comparison is
    // strict: a range of 6 marks only 2 and 4. A step of 0 would never use up the range, hence the
    // check above.
    for (Vec3 point = lastPos; range > step; range -= step) {
        point += Normalized(direction) * step;
        if (!HasGround(point)) continue;
        Transform& marker = pools->Spawn(indicatorTemplate);
        marker.SetPosition({point.x, GroundLift, point.z});
        marker.SetLocalScale(Vec3(areaOfEffectData.radius));
        listIndicators.push_back(marker);
    }
}

bool AreaOfEffectWall::HasGround(const Vec3& point) const {
    // Probes from height 1 over a length of 2, enough for a floor at height 0 whatever the height
    // of the point.
    return ProbeGround(Flat(point) + Axis::Up, 2, ground).has_value();
}

void AreaOfEffectWall::Tick() {
    if (!stopCondition) return;
    if (!followTarget || stopCondition()) return Despawn();

    const float step = Distance();
    if (step <= 0) return;
    const Vec3 way = Flat(followTarget->Position() - lastPos);
    // lastPos moves by whole steps, not to the target, so the rest counts towards the next area.
    // With a step of 2 and a way of 5, areas land at 2 and 4 and 1 is left over.
    for (float left = Length(way); left >= step; left -= step) {
        lastPos += Normalized(way) * step;
        DropArea(lastPos);
        if (!listIndicators.empty()) RemoveOldestMarker();
    }
}

void AreaOfEffectWall::DropArea(const Vec3& point) {
    if (!HasGround(point)) return;
    AreaOfEffect& area = pools->Spawn(areaOfEffectTemplate);
    area.GetTransform().SetPosition(Flat(point));
    area.Setup(nullptr, areaOfEffectData, sourceData, damageLayer, nullptr);
}

void AreaOfEffectWall::RemoveOldestMarker() {
    listIndicators.front().Despawn(*pools);
    listIndicators.pop_front();
}

void AreaOfEffectWall::Despawn() {
    // Makes Tick return early until the next Setup.
    stopCondition = nullptr;
    while (!listIndicators.empty()) RemoveOldestMarker();
    pools->Despawn(GetSceneObject());
}

void AreaOfEffectWallAction::Validate(Validation& check) const {
    // A radius of 0 makes Distance 0, and then neither markers nor areas are laid.
    check.Require(areaOfEffectData.radius > 0, "areaOfEffectData/radius", "must be above 0");
}

void AreaOfEffectWallAction::Trigger(Object& target, IActor* actor) {
    const auto data = Get<AreaOfEffectWallActionData>(target);
    if (!data.transform) return;
    pools->Spawn(areaOfEffectWallTemplate)
        .Setup(areaOfEffectData, data.sourceData, *data.transform, TeamLayerMask(actor, damageLayer),
               data.stopCondition, data.range, data.direction);
}

} // namespace Quorvane2::inline SubActions

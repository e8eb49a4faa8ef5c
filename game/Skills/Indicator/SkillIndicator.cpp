/*
 * Turns an aim into markers on the ground. `Set` takes the whole aim and places everything anew,
 * so no state is carried from one call to the next. Both kinds get their height from
 * `SnappedHeight` and fall back to the aim's own height when it gives none.
 */
#include "game/Skills/Indicator/SkillIndicator.h"

#include <cmath>

#include "engine/Effects/LineRenderer.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/SpriteRenderer.h"
#include "game/Skills/Indicator/GroundProbe.h"

namespace Quorvane2::inline Skills {

ENGINE_TYPE(SkillIndicator, BaseMono) {
    FIELD(snapToGround);
    FIELD(ground);
}

ENGINE_TYPE(AoeSkillIndicator, SkillIndicator) {
    FIELD(aoeIndicator).Required();
    FIELD(line);
    FIELD(angle);
    FIELD(gravity);
}

ENGINE_TYPE(DirectionSkillIndicator, SkillIndicator) {
    FIELD(directionLengthScale);
    FIELD(directionWidthScale);
    FIELD(scaleWidth);
    FIELD(isSwap);
    FIELD(directionIndicator);
    FIELD(left);
    FIELD(right);
    FIELD(leftRightLengthOffset);
}

std::optional<float> SkillIndicator::SnappedHeight(const Vec3& point) const {
    constexpr float ProbeDepth = 10;
    // The ray starts 1 above the point, so ground slightly higher than the point is found too. For
    // a point at height 2 it runs from 3 down to -7.
    return snapToGround ? ProbeGround(point + Axis::Up, ProbeDepth, ground) : std::nullopt;
}

void AoeSkillIndicator::Set(const AimMarking& aim) {
    const Vec3 landing{aim.targetPos.x, SnappedHeight(aim.targetPos).value_or(aim.targetPos.y), aim.targetPos.z};
    GetTransform().SetPosition(aim.pos + Axis::Up * GroundLift);
    aoeIndicator->SetPosition(landing);
    aoeIndicator->SetLocalScale(Vec3(aim.radius));
    if (line) DrawArc(aim.launchPos, landing, aim.range);
}

void AoeSkillIndicator::DrawArc(const Vec3& from, const Vec3& to, float range) {
    constexpr int Points = 10;
    constexpr int Last = Points - 1;
    const Vec3 way = Flat(to - from);
    const float reach = std::min(Length(way), range);
    const float cosine = std::cos(angle * DegToRad);
    const float rise = reach * std::tan(angle * DegToRad);
    const Vec3 heading = Normalized(way + Axis::Up * rise);
    // The launch speed that carries a throw at `angle` over `reach` while it drops by `from.y`.
    // With 45 degrees, gravity 10, a reach of 10 and a launch height of 0, `rise` is 10, the speed
    // is sqrt(1000 / 10) = 10 and `step` is 0.1.
    const float speed = std::sqrt(gravity * reach * reach / (2 * cosine * cosine * (from.y + rise)));
    const float step = reach / speed / Points;
    // Zero gravity or zero reach gives a speed of 0 and a step that is not finite, and a negative
    // sum under the root gives NaN. The points then lie on a straight line.
    const bool hasArc = std::isfinite(speed) && std::isfinite(step);

    line->SetPositionCount(Points);
    // Both ends are pinned, so the line meets the hand and the circle whatever the arc gives; the
    // loop fills the eight points between.
    line->SetPosition(0, from);
    line->SetPosition(Last, to);
    for (int index = 1; index < Last; ++index) {
        const float time = index * step;
        line->SetPosition(index, hasArc ? from + speed * heading * time + Axis::Down * (gravity * time * time / 2)
                                        : Lerp(from, to, static_cast<float>(index) / Last));
    }
}

void DirectionSkillIndicator::Set(const AimMarking& aim) {
    Vec3 start = aim.pos + Axis::Up * GroundLift;
    // The snapped height has its own lift and replaces the one above, so the lift is not added
    // twice.
    start.y = SnappedHeight(start).value_or(start.y);
    GetTransform().SetPositionAndRotation(start, LookRotation(aim.dir));

    if (directionIndicator) {
        const float width = scaleWidth ? directionWidthScale * aim.originRadius : directionWidthScale;
        const float length = directionLengthScale * aim.range;
        directionIndicator->size = isSwap ? Vec2(width, length) : Vec2(length, width);
    }
    if (left && right) {
        // Half the original radius, reduced as the current one shrinks: 4 and 2 give 2 * 0.5 = 1.
        // A radius above the original stops at 2, and an original of 0 skips the division.
        const float edge = aim.originRadius != 0 ? aim.originRadius * 0.5f * Clamp01(aim.radius / aim.originRadius) : 0;
        const Vec3 scale{1, 1, aim.range - leftRightLengthOffset};
        left->SetLocalScale(scale);
        right->SetLocalScale(scale);
        left->SetLocalPosition(Axis::Left * edge);
        right->SetLocalPosition(Axis::Right * edge);
    }
}

} // namespace Quorvane2::inline Skills

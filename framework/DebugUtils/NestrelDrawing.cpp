/*
 * Breaks each shape into straight segments and sends them as `DebugLine`s through one shared
 * signal. A `Pen` carries the colour, duration and gizmo flag; plain drawings build it from their
 * arguments, gizmos from the colour stored in `DebugView`. No line is stored here, so a subscriber
 * has to be in place before the call.
 */
#include "framework/DebugUtils/NestrelDrawing.h"

#include <array>
#include <span>

#include "engine/Core/Service.h"
#include "framework/Utils/SimpleMath.h"

namespace Velmora::inline DebugUtils {
namespace Nestrel {
namespace {

struct DebugView {
    Signal<const DebugLine&> onLine;
    Color gizmoColor;
};

struct Pen {
    Color color;
    float duration = 0;
    bool gizmo = false;

    void Line(const Vec3& from, const Vec3& to) const { OnDebugLine().Invoke({from, to, color, duration, gizmo}); }

    void Loop(std::span<const Vec3> points) const {
        // The modulo joins the last point to the first: four points give 0-1, 1-2, 2-3 and 3-0.
        // With no points the loop does not run, so there is no modulo by zero.
        for (std::size_t index = 0; index < points.size(); ++index)
            Line(points[index], points[(index + 1) % points.size()]);
    }

    void Arrow(const Vec3& position, const Vec3& direction, float headLength, float headAngle) const {
        const Vec3 tip = position + direction;
        Line(position, tip);
        // A yaw of 180 points straight back from the tip, so a head angle of 20 gives strokes at
        // 200 and 160, one on either side of the shaft.
        for (const float yaw : {180 + headAngle, 180 - headAngle}) {
            Line(tip, tip + LookRotation(direction) * SimpleMath::DirectionFromAngle(yaw) * headLength);
        }
    }

    /// Turns `spoke` once about `axis`.
    void Ring(const Vec3& center, Vec3 spoke, const Vec3& axis, int segments) const {
        // With 60 segments each step turns 6 degrees. Callers pass a positive count.
        const Quat step = AngleAxis(360.0f / static_cast<float>(segments), axis);
        for (int segment = 0; segment < segments; ++segment) {
            const Vec3 next = step * spoke;
            Line(center + spoke, center + next);
            spoke = next;
        }
    }
};

Pen GizmoPen() {
    return {.color = Service<DebugView>().gizmoColor, .gizmo = true};
}

} // namespace

Signal<const DebugLine&>& OnDebugLine() {
    return Service<DebugView>().onLine;
}

void DrawArrow(const Vec3& position, const Vec3& direction, Color color, float arrowHeadLength, float arrowHeadAngle) {
    DrawArrow(position, direction, 0, color, arrowHeadLength, arrowHeadAngle);
}

void DrawArrow(const Vec3& position, const Vec3& direction, float duration, Color color, float arrowHeadLength,
               float arrowHeadAngle) {
    Pen{color, duration}.Arrow(position, direction, arrowHeadLength, arrowHeadAngle);
}

void DrawCircle(const Vec3& center, float radius, Color color, float duration) {
    // The test comes first so that no points are computed when nobody is subscribed.
    if (!OnDebugLine().Empty()) Pen{color, duration}.Loop(SimpleMath::GetCirclePoint(center, radius, 0.1f));
}

void DrawWireSphere(const Vec3& center, float radius, Color color, float duration, int quality) {
    if (OnDebugLine().Empty()) return;
    const Pen pen{color, duration};
    // The default quality 3 gives 12 rings each way, with 24 segments per ring: 576 lines in all.
    // The clamp bounds the rings to between 4 and 40.
    const int rings = 4 * Clamp(quality, 1, 10);
    const auto spoke = [&](int ring, const Vec3& axis) {
        return AngleAxis(
                   180.0f / static_cast<float>(rings) * (static_cast<float>(ring) - static_cast<float>(rings) / 2),
                   axis) *
               (Axis::Forward * radius);
    };
    // Level rings, tilted from -90 degrees up: with 12 rings the step is 15, so ring 0 shrinks to
    // a point at a pole, ring 6 is the equator and the last is at 75.
    for (int ring = 0; ring < rings; ++ring) pen.Ring(center, spoke(ring, Axis::Right), Axis::Up, 2 * rings);
    // Upright rings through both poles. Each covers two opposite sides, so starting spokes spread
    // over half a turn are enough.
    for (int meridian = 0; meridian < rings; ++meridian) {
        const Vec3 start = spoke(meridian, Axis::Up);
        pen.Ring(center, start, Normalized(AngleAxis(90, Axis::Up) * start), 2 * rings);
    }
}

void DrawArrowGizmo(const Vec3& position, const Vec3& direction, float arrowHeadLength, float arrowHeadAngle) {
    GizmoPen().Arrow(position, direction, arrowHeadLength, arrowHeadAngle);
}

void DrawArrowGizmo(const Vec3& position, const Vec3& direction, Color color, float arrowHeadLength,
                    float arrowHeadAngle) {
    // Stored before the call below, whose pen reads the colour from there.
    Service<DebugView>().gizmoColor = color;
    DrawArrowGizmo(position, direction, arrowHeadLength, arrowHeadAngle);
}

void DrawCircleGizmo(const Vec3& center, float radius, int pointNum) {
    if (pointNum > 0) GizmoPen().Ring(center, Axis::Right * radius, Axis::Down, pointNum);
}

void DrawRectangleGizmo(const Vec3& center, const Vec3& halfExtents, float angle) {
    const auto corner = [&](float x, float z) {
        return center + AngleAxis(angle, Axis::Up) * (halfExtents * Vec3(x, 0, z));
    };
    // The corners go round the edge in order; in another order the loop would draw diagonals.
    // Their y factor is 0, which keeps them at the centre's height.
    GizmoPen().Loop(std::array{corner(-1, 1), corner(1, 1), corner(1, -1), corner(-1, -1)});
}

void DrawArcGizmo(const Vec3& center, float radius, float angle1, float angle2, int resolution, bool arrow) {
    if (resolution <= 0) return;
    const auto pointAt = [&](float angle) { return center + SimpleMath::DirectionFromAngle(angle) * radius; };
    const Pen pen = GizmoPen();
    pen.Line(center, pointAt(angle1));
    pen.Line(center, pointAt(angle2));

    // Equal angles would repeat the same point `resolution` times, so one step is enough.
    // Otherwise 0 to 90 in 3 steps ends at 30, 60 and 90.
    const int steps = angle1 == angle2 ? 1 : resolution;
    Vec3 previous = pointAt(angle1);
    for (int step = 1; step <= steps; ++step) {
        const Vec3 next = pointAt(Lerp(angle1, angle2, static_cast<float>(step) / static_cast<float>(steps)));
        // A step of no length has no direction for an arrow to face, so it goes out as a plain
        // line.
        if (arrow && !IsZero(next - previous)) {
            DrawArrowGizmo(previous, next - previous);
        } else {
            pen.Line(previous, next);
        }
        previous = next;
    }
}

} // namespace Nestrel
} // namespace Velmora::inline DebugUtils

#pragma once

#include "engine/Core/Signal.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vectors.h"
#include "framework/Namespaces.h"

namespace Velmora::inline DebugUtils {

struct DebugLine {
    Vec3 from;
    Vec3 to;
    Color color;
    float duration = 0; ///< Seconds; 0 for one frame.
    bool gizmo = false; ///< Only for a viewer that shows gizmos.
};

/// Outlines for looking at hit areas and ranges. They reach only a viewer that has subscribed, never the game's
/// picture. Circles, arcs and rectangles lie level; angles are in degrees.
namespace Nestrel {

Signal<const DebugLine&>& OnDebugLine();

void DrawArrow(const Vec3& position, const Vec3& direction, Color color, float arrowHeadLength = 0.25f,
               float arrowHeadAngle = 20);
void DrawArrow(const Vec3& position, const Vec3& direction, float duration, Color color, float arrowHeadLength = 0.25f,
               float arrowHeadAngle = 20);
void DrawCircle(const Vec3& center, float radius, Color color, float duration);

/// `quality` is from 1 to 10.
void DrawWireSphere(const Vec3& center, float radius, Color color, float duration, int quality = 3);

void DrawArrowGizmo(const Vec3& position, const Vec3& direction, float arrowHeadLength = 0.25f,
                    float arrowHeadAngle = 20);

/// The colour stays for the gizmos after it.
void DrawArrowGizmo(const Vec3& position, const Vec3& direction, Color color, float arrowHeadLength = 0.25f,
                    float arrowHeadAngle = 20);
void DrawCircleGizmo(const Vec3& center, float radius, int pointNum = 60);
void DrawRectangleGizmo(const Vec3& center, const Vec3& halfExtents, float angle);

/// From the yaw `angle1` to the yaw `angle2` in `resolution` steps, with both radii.
void DrawArcGizmo(const Vec3& center, float radius, float angle1, float angle2, int resolution, bool arrow);

} // namespace Nestrel
} // namespace Velmora::inline DebugUtils

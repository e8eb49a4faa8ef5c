#pragma once

#include <vector>

#include "engine/Scene/Transform.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {

// The parts of a flat figure. Nothing simulates them.

struct PolygonCollider2D {
    std::vector<Vec2> points;
};

struct BoxCollider2D {
    Vec2 offset;
    Vec2 size{1};
};

/// A hinge or a wheel.
struct MotorJoint2D {
    float motorSpeed = 0;
    float maxMotorTorque = 0;
};

/// Mirrors a flat figure's parts across their parent's vertical axis.
namespace FlipXExtension {

inline void FlipX(Transform& transform) {
    const Quat rotation = transform.LocalRotation();
    transform.SetLocalPosition(transform.LocalPosition() * Vec3(-1, 1, 1));
    transform.SetLocalRotation(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

inline void FlipX(PolygonCollider2D& polygon) {
    for (Vec2& point : polygon.points) point.x = -point.x;
}

inline void FlipX(BoxCollider2D& box) {
    box.offset.x = -box.offset.x;
}

inline void FlipX(MotorJoint2D& joint) {
    joint.motorSpeed = -joint.motorSpeed;
}

} // namespace FlipXExtension
} // namespace Velmora::inline Utils

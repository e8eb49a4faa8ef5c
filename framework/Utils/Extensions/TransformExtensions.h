#pragma once

#include "engine/Math/Shapes.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/Tween.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Utils {
namespace TransformExtensions {

void RandomRotation(Transform& transform, bool onlyY);
void RandomLocalRotation(Transform& transform, bool onlyY);

/// Takes the chosen parts of the other's world pose. The scale is its local one unless `otherLossyScale`.
void Copy(Transform& transform, const Transform& other, bool position = true, bool rotation = true, bool scale = false,
          bool otherLossyScale = false);
void CopyLocal(Transform& transform, const Transform& other, bool position = true, bool rotation = true,
               bool scale = false);
void ResetLocal(Transform& transform, bool scale = false);

/// Turns it to face `position` along the ground.
Tween TweenRotationXZ(Transform& transform, const Vec3& position, float duration);

Vec2 Position2D(const Transform& transform);
Vec2 LocalPosition2D(const Transform& transform);

/// The world box around what is drawn on it and its active children, particles aside; all zero when nothing is.
Bounds GetBounds(const Transform& transform);

} // namespace TransformExtensions
} // namespace Velmora::inline Utils

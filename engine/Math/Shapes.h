/*
 * Holds the plain shapes that other code measures and tests against: a flat rectangle, a box and a
 * ray. The rectangle is kept by its corner and size, the box by its centre and size, so the box's
 * corners are worked out on each call.
 */
#pragma once

#include "engine/Math/Vectors.h"

namespace Engine {

/// Written in content as `[x, y, width, height]`.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        // The far edges are left out, so a point on the border of two adjoining rectangles is in
        // just one.
        return point.x >= x && point.y >= y && point.x < x + width && point.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromCorners(const Vec3& min, const Vec3& max) { return {(min + max) / 2.0f, max - min}; }

    Vec3 Extents() const { return size / 2.0f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    Vec3 ClosestPoint(const Vec3& point) const { return glm::clamp(point, Min(), Max()); }
    // Unlike Rect, a box includes all its faces.
    bool Contains(const Vec3& point) const { return ClosestPoint(point) == point; }

    void Encapsulate(const Vec3& point);
    // A default box is a point at the origin and would stay inside the result.
    void Encapsulate(const Bounds& other);

    /// The smallest box along the axes that holds this one after `matrix`.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Of length 1.

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

} // namespace Engine

#pragma once

#include <string>

#include "engine/Core/Ref.h"
#include "engine/Math/Vectors.h"
#include "engine/Reflection/Described.h"
#include "game/Namespaces.h"

namespace Engine {
class LevelAsset;
class Validation;
} // namespace Engine

namespace Quorvane2::inline GamePlay {

enum class ZoneShape { Square, Circle };

/// An area of the ground, in world space.
class Shape {
public:
    virtual ~Shape() = default;
    virtual Vec3 GetRandomPoint() const = 0;

    /// Its centre.
    Vec3 Position() const;
    void SetPosition(const Vec3& value);

    void Validate(Validation& check) const;

private:
    DESCRIBED(Shape);

    Vec3 position; ///< With a mark, from that.
    Ref<LevelAsset> level;
    std::string mark; ///< In the grid of `level`, whose terrain is taken to stand at the origin.
};

class Circle : public Shape {
public:
    /// Denser towards the centre.
    Vec3 GetRandomPoint() const override;

    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

private:
    DESCRIBED(Circle);

    float radius = 0;
};

class Square : public Shape {
public:
    Vec3 GetRandomPoint() const override;

    Vec2 Extents() const { return extents; }
    void SetExtents(Vec2 value) { extents = value; }
    float Angle() const { return angle; }
    void SetAngle(float value) { angle = value; }

private:
    DESCRIBED(Square);

    Vec2 extents;    ///< Half its size across, and along its facing.
    float angle = 0; ///< The yaw of its facing.
};

} // namespace Quorvane2::inline GamePlay

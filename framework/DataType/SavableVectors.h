#pragma once

#include "engine/Math/Vectors.h"
#include "framework/Namespaces.h"

// The save cannot hold the engine's vectors; it holds these.
namespace Velmora::inline DataType {

struct SavableVector2 {
    SavableVector2() = default;
    SavableVector2(float x, float y) : x(x), y(y) {}
    explicit SavableVector2(Vec2 vector) : x(vector.x), y(vector.y) {}

    operator Vec2() const { return {x, y}; }

    float x = 0;
    float y = 0;
};

struct SavableVector3 {
    SavableVector3() = default;
    explicit SavableVector3(const Vec3& vector) : x(vector.x), y(vector.y), z(vector.z) {}

    operator Vec3() const { return {x, y, z}; }

    float x = 0;
    float y = 0;
    float z = 0;
};

} // namespace Velmora::inline DataType

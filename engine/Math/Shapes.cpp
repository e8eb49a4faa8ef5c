/*
 * Grows boxes and refits them after a transform.
 */
#include "engine/Math/Shapes.h"

namespace Engine {

void Bounds::Encapsulate(const Vec3& point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    // Absolute values add up each axis's reach: a cube of side 2 turned 45 degrees about y becomes
    // 2.83 wide.
    const glm::mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return {matrix * Vec4(center, 1), reach * size};
}

} // namespace Engine

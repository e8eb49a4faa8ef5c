/*
 * Turns the shapes drawn in a level into world positions and random points on the ground. Both
 * shapes pick an offset from the centre, which Position resolves from plain coordinates or from a
 * mark in a level.
 */
#include "game/GamePlay/Zones/ZoneShapes.h"

#include "engine/Level/AtMark.h"
#include "engine/Level/LevelAsset.h"
#include "engine/Reflection/Describe.h"
#include "framework/Utils/CryptoRandom.h"

namespace Quorvane2::inline GamePlay {

ENGINE_ENUM(ZoneShape, Square, Circle);

ENGINE_TYPE(Shape) {
    FIELD(position);
    FIELD(level);
    FIELD(mark);
}

ENGINE_TYPE(Circle, Shape) {
    FIELD(radius);
}

ENGINE_TYPE(Square, Shape) {
    FIELD(extents);
    FIELD(angle);
}

Vec3 Shape::Position() const {
    // A mark that is not found counts as the origin, which leaves `position` as it stands.
    return level ? position + AtMark::FindIn(*level, mark).value_or(Vec3()) : position;
}

void Shape::SetPosition(const Vec3& value) {
    // The value is a world position, so level and mark must go, or Position would add the mark's
    // place to it.
    position = value;
    level = nullptr;
    mark.clear();
}

void Shape::Validate(Validation& check) const {
    check.Require(mark.empty() || (level && AtMark::FindIn(*level, mark)), "mark", "must be in the grid of `level`");
}

Vec3 Circle::GetRandomPoint() const {
    const float x = CryptoRandom::Range(-1.f, 1.f);
    const float z = CryptoRandom::Range(-1.f, 1.f);
    return Position() + CryptoRandom::Range(0.f, radius) * Normalized(Vec3(x, 0, z));
}

Vec3 Square::GetRandomPoint() const {
    const float across = CryptoRandom::Range(-extents.x, extents.x);
    const float along = CryptoRandom::Range(-extents.y, extents.y);
    // Turned about the vertical axis before it is moved: extents (4, 1) at angle 0 reach 4 either
    // way in x and 1 in z.
    return Position() + Euler(0, angle, 0) * Vec3(across, 0, along);
}

} // namespace Quorvane2::inline GamePlay

/*
 * Describes the fields of a shape and checks their ranges. The five solids are separate optional
 * fields, which Size reduces to one set of measures.
 */
#include "engine/Animation/ModelShape.h"

#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_ENUM(ShapeSide, Both, Left, Right);

ENGINE_TYPE(ModelShape) {
    FIELD(box);
    FIELD(cylinder);
    FIELD(cone);
    FIELD(sphere);
    FIELD(dome);
    FIELD(at);
    FIELD(turn);
    FIELD(bevel);
    FIELD(taper);
    FIELD(profile);
    FIELD(bend);
    FIELD(rough);
    FIELD(sides);
    FIELD(flat);
    FIELD(mirror);
    FIELD(ring);
    FIELD(side);
    FIELD(color).Required();
    FIELD(tip);
    FIELD(glow);
}

Vec3 ModelShape::Size() const {
    // Takes the first that is set, or zero if none is.
    return box.value_or(cylinder.value_or(cone.value_or(sphere.value_or(dome.value_or(Vec3())))));
}

void ModelShape::Validate(Validation& check) const {
    const Vec3 size = Size();
    // The flags add up as numbers, so none and several both fail. The size is judged only after
    // that, as it means something only when there is one solid.
    if (box.has_value() + cylinder.has_value() + cone.has_value() + sphere.has_value() + dome.has_value() != 1) {
        check.Fail("", "a shape is exactly one of box, cylinder, cone, sphere and dome");
    } else if (!(size.x > 0 && size.y > 0 && size.z > 0)) {
        check.Fail("", "a shape's width, height and depth must be above 0");
    }
    check.Require(bevel >= 0, "bevel", "must not be negative");
    check.Require(sides >= 3 && sides <= 64, "sides", "must be from 3 to 64");
    check.Require(ring >= 1 && ring <= 64, "ring", "must be from 1 to 64");
    check.Require(std::abs(bend) <= 360, "bend", "must be at most a full turn");
    // An empty profile leaves the shape as it is; a single share would have nothing to run to.
    check.Require(profile.size() != 1, "profile", "needs a share for the bottom and one for the top");
}

} // namespace Engine

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Math/Vectors.h"

namespace Engine {

class Validation;

/// Which of a mirrored pair of parts carries a shape.
enum class ShapeSide { Both, Left, Right };

/// One solid of a model. It stands along y, centred on `at`. See docs/content/models.md.
struct ModelShape {
    // Exactly one of these is set, to the solid's width, height and depth.
    std::optional<Vec3> box;
    std::optional<Vec3> cylinder;
    std::optional<Vec3> cone;
    std::optional<Vec3> sphere;
    std::optional<Vec3> dome;

    Vec3 at;
    Quat turn;

    float bevel = 0;            ///< Metres cut from the edges of a box or a cylinder.
    Vec2 taper{1};              ///< Width and depth of the top, as shares of the bottom's.
    std::vector<float> profile; ///< Further shares of both, evenly spaced from the bottom to the top.
    float bend = 0;             ///< Degrees of arc; both ends curl towards +z.
    float rough = 0;            ///< Metres by which corners are pushed about.
    int sides = 8;              ///< Of a round solid.
    bool flat = false;          ///< Shaded in facets.

    bool mirror = false; ///< Adds its image across x = 0.
    int ring = 1;        ///< How many stand evenly round the y axis.
    ShapeSide side = ShapeSide::Both;

    std::string color; ///< A name from the model's colours or palette, or "#rrggbb".
    std::string tip;   ///< What the colour shades into towards the top, if anything.
    float glow = 0;    ///< From 0 to 1.

    Vec3 Size() const;
    void Validate(Validation& check) const;
};

} // namespace Engine

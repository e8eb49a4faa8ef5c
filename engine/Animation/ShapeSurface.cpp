/*
 * Builds the triangles and normals of a solid from its description, and estimates how far a point
 * is from that solid. `HullOf` makes an upright hull of shared corners, then bends and roughens
 * it; `Shade` cuts its faces into triangles and splits corners at sharp edges. `DistanceToShape`
 * goes the other way, straightening the point and measuring it against the upright solid, without
 * bevels or roughness. Both take the width from `HalfWidthAt`, so they agree on taper and profile.
 */
#include "engine/Animation/ShapeSurface.h"

#include <algorithm>
#include <cstdint>

// Every solid is a stack of horizontal rings, joined by bands of quads and closed by a cap at each end.
namespace Engine {

namespace {

constexpr float DegreesPerBendStep = 28;

/// Faces that meet at more than this many degrees keep a sharp edge between them.
constexpr float RoundSharpAngle = 80;
// An untapered box's sides meet at 90 degrees and stay sharp. A bevel meets them at 45 and the
// small triangle at a bevelled corner at about 55, so those are smoothed.
constexpr float BoxSharpAngle = 60;
constexpr float FlatSharpAngle = 1;

struct Ring {
    float height = 0; ///< From 0 to 1.
    float share = 1;  ///< Of the full width.
    float inset = 0;  ///< Metres, for a bevel.
};

// Faces list corner indices in an order that makes their normals point outward. They share
// corners, which is how `Shade` finds the faces that meet at one.
struct Hull {
    std::vector<ShapeSurface::Corner> corners;
    std::vector<std::vector<int>> faces;
};

int SidesOf(const ModelShape& shape) {
    return Clamp(shape.sides, 3, 64);
}

float BevelOf(const ModelShape& shape) {
    const Vec3 size = shape.Size();
    // Staying below half the smallest side keeps the bevels of opposite edges apart: a side of 0.2
    // allows at most 0.098.
    return shape.box || shape.cylinder ? Clamp(shape.bevel, 0.0f, 0.49f * std::min({size.x, size.y, size.z})) : 0;
}

/// Half the width and depth at `height`, after the taper and the profile.
Vec2 HalfWidthAt(const ModelShape& shape, float height) {
    float share = 1;
    // The profile's shares are spaced evenly from bottom to top, and fewer than two have no
    // effect. For {1, 0.5, 1} a height of 0.25 lies halfway between the first two and gives 0.75.
    // The clamp keeps height 1 within the last pair.
    if (const int steps = static_cast<int>(shape.profile.size()) - 1; steps > 0) {
        const int below = Clamp(FloorToInt(height * steps), 0, steps - 1);
        share = Lerp(shape.profile[below], shape.profile[below + 1], height * steps - below);
    }
    const Vec3 size = shape.Size();
    return Vec2(size.x, size.z) * Lerp(Vec2(1), shape.taper, height) * (share / 2);
}

std::vector<Ring> CurvedRings(const ModelShape& shape) {
    // Rings are spaced evenly by angle, pole to pole for a sphere and rim to top for a dome. With
    // 12 sides a sphere gets 8 bands and a dome 4, which is 22.5 degrees a band in both.
    const int steps = shape.sphere ? SidesOf(shape) * 2 / 3 : std::max(2, SidesOf(shape) / 3);
    std::vector<Ring> rings;
    for (int step = 0; step <= steps; ++step) {
        const float angle = (shape.sphere ? Pi : Pi / 2) * step / steps;
        rings.push_back(shape.sphere ? Ring{(1 - std::cos(angle)) / 2, std::sin(angle)}
                                     : Ring{std::sin(angle), std::cos(angle)});
    }
    return rings;
}

std::vector<Ring> StraightRings(const ModelShape& shape) {
    // A bend of 90 degrees needs 4 bands, since 90 / 28 is rounded up. A longer profile raises the
    // count.
    const int bendSteps = CeilToInt(std::min(std::abs(shape.bend), 360.0f) / DegreesPerBendStep);
    const int steps = std::max({1, bendSteps, static_cast<int>(shape.profile.size()) - 1});
    const float bevel = BevelOf(shape);
    // The bevel as a share of the height: 0.05 on a height of 0.5 puts the full-width rings
    // between 0.1 and 0.9, with drawn-in rings at 0 and 1.
    const float margin = bevel > 0 ? bevel / shape.Size().y : 0;

    std::vector<Ring> rings;
    if (bevel > 0) rings.push_back({0, 1, bevel});
    for (int step = 0; step <= steps; ++step) {
        const float height = Lerp(margin, 1 - margin, static_cast<float>(step) / steps);
        rings.push_back({height, shape.cone ? 1 - height : 1});
    }
    if (bevel > 0) rings.push_back({1, 1, bevel});
    return rings;
}

/// The x and z of a ring's corners, turning from +z towards +x.
std::vector<Vec2> OutlineOf(const ModelShape& shape, const Ring& ring) {
    // The inset can exceed the width of a narrow end, and a sine at the pole can round to just
    // below 0. Either would turn the outline inside out without the limit at 0.
    const Vec2 half = glm::max(HalfWidthAt(shape, ring.height) * ring.share - ring.inset, 0.0f);
    std::vector<Vec2> outline;
    if (!shape.box) {
        for (int side = 0, sides = SidesOf(shape); side < sides; ++side) {
            const float angle = 2 * Pi * side / sides;
            outline.push_back(half * Vec2(std::sin(angle), std::cos(angle)));
        }
        return outline;
    }
    // A box gives two points per corner in each ring, so that rings can be joined index by index.
    // At the drawn-in end rings, or without a bevel, the two coincide and are merged later.
    const Vec2 inner = glm::max(half - (BevelOf(shape) - ring.inset), 0.0f);
    for (const Vec2& sign : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
        const Vec2 onFront = sign * Vec2(inner.x, half.y), onSide = sign * Vec2(half.x, inner.y);
        // The order within the pair alternates from corner to corner to keep the outline turning
        // one way.
        outline.push_back(sign.x == sign.y ? onFront : onSide);
        outline.push_back(sign.x == sign.y ? onSide : onFront);
    }
    return outline;
}

/// The signed radius of the arc that a bent shape follows.
float BendRadius(const ModelShape& shape) {
    // The height becomes the length of the arc, so a height of 2 bent by 90 degrees has a radius
    // of about 1.27. The bend must not be 0, which both callers check first.
    return shape.Size().y / (shape.bend * DegToRad);
}

Vec3 Bent(const ModelShape& shape, const Vec3& point) {
    if (shape.bend == 0) return point;
    // Mid height stays in place and the ends swing towards +z for a positive bend. With that
    // radius of 1.27, the middle of the top goes from y = 1, z = 0 to about y = 0.9, z = 0.37.
    const float radius = BendRadius(shape), angle = point.y / radius, arm = radius - point.z;
    return {point.x, arm * std::sin(angle), radius - arm * std::cos(angle)};
}

Vec3 Straightened(const ModelShape& shape, const Vec3& point) {
    if (shape.bend == 0) return point;
    const float radius = BendRadius(shape);
    // Undoes `Bent`. The sign makes the arm point the same way for either bend; without it a
    // negative bend would come out half a turn off.
    const Vec2 arm = Vec2(radius - point.z, point.y) * Sign(radius);
    return {point.x, std::atan2(arm.y, arm.x) * radius, radius - Length(arm) * Sign(radius)};
}

/// From -1 to 1 on each axis, and the same in every run.
Vec3 Scatter(int seed, int corner) {
    auto state = static_cast<std::uint32_t>(seed) * 7919u + static_cast<std::uint32_t>(corner) * 104729u + 1;
    const auto next = [&state] {
        state = (state ^ (state >> 15)) * 2246822519u + 3266489917u;
        return static_cast<float>((state ^ (state >> 13)) & 0xffff) / 32767.5f - 1;
    };
    // Braces fix the order of the three calls as x, y, z, which keeps the result repeatable.
    return {next(), next(), next()};
}

/// Adds the face without the corners that have run together, unless that leaves it no area.
void AddFace(Hull& hull, std::vector<int> face) {
    // `unique` drops only neighbours that are equal, so the last and first corners are compared
    // separately. At a cone's point a quad loses one corner and becomes a triangle.
    face.erase(std::unique(face.begin(), face.end()), face.end());
    if (face.size() > 1 && face.front() == face.back()) face.pop_back();
    if (face.size() >= 3) hull.faces.push_back(std::move(face));
}

/// Returns the index of each corner of the outline. Those that coincide, as at a cone's point, share one.
std::vector<int> AddRing(Hull& hull, const ModelShape& shape, const Ring& ring) {
    const auto first = std::ssize(hull.corners);
    std::vector<int> indices;
    for (const Vec2& point : OutlineOf(shape, ring)) {
        const Vec3 position(point.x, (ring.height - 0.5f) * shape.Size().y, point.y);
        const auto same = std::find_if(hull.corners.begin() + first, hull.corners.end(),
                                       [&](const auto& corner) { return IsZero(corner.position - position); });
        // If no corner matched, this is the index that the new corner is about to take. It is read
        // before the push, which can invalidate `same`.
        indices.push_back(static_cast<int>(same - hull.corners.begin()));
        if (same == hull.corners.end()) hull.corners.push_back({.position = position, .height = ring.height});
    }
    return indices;
}

Hull HullOf(const ModelShape& shape, int seed) {
    Hull hull;
    std::vector<int> below;
    for (const Ring& ring : shape.sphere || shape.dome ? CurvedRings(shape) : StraightRings(shape)) {
        const std::vector<int> above = AddRing(hull, shape, ring);
        // The bottom cap runs against the outline so that it faces down; the last ring, used as it
        // is, faces up.
        if (below.empty()) AddFace(hull, {above.rbegin(), above.rend()});
        for (std::size_t side = 0; side < below.size(); ++side) {
            const std::size_t next = (side + 1) % below.size();
            AddFace(hull, {below[side], below[next], above[next], above[side]});
        }
        below = above;
    }
    AddFace(hull, below);
    for (int index = 0; auto& corner : hull.corners) {
        // This waits until the hull is joined, because merging compares the upright positions.
        // Faces that share a corner move with it, so roughness opens no gaps.
        corner.position = Bent(shape, corner.position) + Scatter(seed, index++) * shape.rough;
    }
    return hull;
}

/// The face's normal times twice its area.
Vec3 AreaOf(const Hull& hull, const std::vector<int>& face) {
    Vec3 area;
    for (std::size_t index = 0; index < face.size(); ++index) {
        // Round a closed face these products add up to the same area wherever the origin is, and a
        // quad that is not quite flat gets its mean direction.
        area += Cross(hull.corners[face[index]].position, hull.corners[face[(index + 1) % face.size()]].position);
    }
    return area;
}

/// Unlike `Normalized`, for areas however small.
Vec3 DirectionOf(const Vec3& area) {
    const float length = Length(area);
    return length > 0 ? area / length : Axis::Up;
}

/// Gives the corners their normals. Each is the mean of the faces that meet smoothly there, weighted by area, so that
/// the broad faces of a box stay flat and only its bevels turn.
ShapeSurface Shade(const Hull& hull, float sharpAngle) {
    std::vector<std::vector<Vec3>> areasAround(hull.corners.size());
    for (const auto& face : hull.faces) {
        const Vec3 area = AreaOf(hull, face);
        for (const int corner : face) areasAround[corner].push_back(area);
    }

    ShapeSurface surface;
    std::vector<std::vector<int>> made(hull.corners.size());
    const float smoothCosine = std::cos(sharpAngle * DegToRad);
    // Gives the surface corner to use where a face looking along `facing` touches this hull
    // corner. Only faces within the sharp angle of it count, so one hull corner can become
    // several.
    const auto cornerFacing = [&](int corner, const Vec3& facing) {
        Vec3 sum;
        for (const Vec3& area : areasAround[corner]) {
            if (Dot(DirectionOf(area), facing) >= smoothCosine) sum += area;
        }
        const Vec3 normal = DirectionOf(sum);
        for (const int index : made[corner]) {
            // Normals within about 8 degrees of each other share one corner, which keeps the
            // normal it was made with.
            if (Dot(surface.corners[index].normal, normal) > 0.99f) return index;
        }
        surface.corners.push_back({hull.corners[corner].position, normal, hull.corners[corner].height});
        return made[corner].emplace_back(static_cast<int>(surface.corners.size()) - 1);
    };

    for (const auto& face : hull.faces) {
        const Vec3 facing = DirectionOf(AreaOf(hull, face));
        // A fan from the first corner, so a face of n corners gives n - 2 triangles.
        for (std::size_t index = 2; index < face.size(); ++index) {
            surface.triangles.push_back({cornerFacing(face[0], facing), cornerFacing(face[index - 1], facing),
                                         cornerFacing(face[index], facing)});
        }
    }
    return surface;
}

} // namespace

ShapeSurface ShapeSurface::Of(const ModelShape& shape, int seed) {
    const bool faceted = shape.flat || shape.rough != 0;
    return Shade(HullOf(shape, seed), faceted ? FlatSharpAngle : shape.box ? BoxSharpAngle : RoundSharpAngle);
}

float DistanceToShape(const ModelShape& shape, Vec3 point) {
    constexpr float Thinnest = 1e-3f;
    point = Straightened(shape, point);
    // The least size keeps a flat shape, or a cone's point, from causing a division by zero below.
    const float halfHeight = std::max(shape.Size().y / 2, Thinnest);
    const float height = Clamp01(0.5f + point.y / (2 * halfHeight));
    const Vec2 half = glm::max(HalfWidthAt(shape, height) * (shape.cone ? 1 - height : 1), Thinnest);
    const Vec2 across(point.x, point.z);
    // Measured from the shape's middle, so it must come before a dome's point is moved to count
    // from its base.
    const float beyondEnds = std::abs(point.y) - halfHeight;

    // Beyond an edge this is less than the true distance: 0.3 out on one axis and 0.4 on another
    // gives 0.4, not 0.5.
    if (shape.box) return std::max({std::abs(across.x) - half.x, std::abs(across.y) - half.y, beyondEnds});
    if (shape.dome) point.y += halfHeight;
    const float along = shape.sphere ? point.y / halfHeight : shape.dome ? point.y / (2 * halfHeight) : 0;
    // How many radii out the point lies, 1 being the surface. Cylinders and cones leave height out
    // of it and rely on `beyondEnds` for their caps.
    const float radii = Length(Vec3(across / half, along));
    const float fromCentre = along == 0 ? Length(across) : Length(point);
    // Measures along the line from the centre: 3 out from a sphere of radius 1 gives 3 * (1 - 1/3)
    // = 2. At the centre itself there is no such line, so the smaller half width is used.
    return std::max(radii > 0 ? fromCentre * (1 - 1 / radii) : -std::min(half.x, half.y), beyondEnds);
}

} // namespace Engine

/*
 * Builds one mesh from all the shapes of a model at rest. SolidsOf first places every copy of
 * every shape in the model's space; Mesher then goes through their triangles, drops the hidden
 * ones and gives each remaining corner a colour that is darkened by nearby solids. All solids must
 * be in place before the first triangle is added, since both the hiding and the darkening compare
 * one solid with the others.
 */
#include "engine/Animation/ModelMesher.h"

#include <algorithm>

#include "engine/Animation/ModelAsset.h"
#include "engine/Animation/ShapeSurface.h"

namespace Engine {

namespace {

/// How far from a surface another shape still darkens it, in metres.
constexpr float CreaseReach = 0.09f;

/// How far up a grounded model the darkening of its foot reaches.
constexpr float FootHeight = 0.35f;

/// Shade takes away red first and blue last, which keeps it from looking dirty.
constexpr Vec3 ShadeTint{1.05f, 1.1f, 0.85f};

/// A colour that no palette has, for a name that none has either.
constexpr Color MissingColor{1, 0, 1};

/// One copy of a shape, with its surface in the model's space.
struct Solid {
    // Points into the model, which has to outlive the solid.
    const ModelShape* shape = nullptr;
    int bone = 0;
    Mat4 fromModel;
    Bounds bounds;
    ShapeSurface surface;

    /// True only well inside. What passes is a convex region, so a triangle is buried if its corners are.
    bool Buries(const Vec3& point) const {
        // The bounds are a cheap first test. After that the point must lie behind the plane of
        // each triangle, whose cross product points outwards. That product grows with the
        // triangle's area, so the limit is no fixed depth: with legs of 0.1 m it comes to 0.00001
        // m. Being below 0, it keeps two solids that coincide from burying each other.
        return bounds.Contains(point) && std::ranges::all_of(surface.triangles, [&](const auto& triangle) {
                   const auto at = [&](int corner) { return surface.corners[triangle[corner]].position; };
                   return Dot(Cross(at(1) - at(0), at(2) - at(0)), point - at(0)) < -1e-7f;
               });
    }
};

Solid PlaceSolid(const ModelShape& shape, int bone, const Mat4& toModel, int seed) {
    // The bounds start at the solid's own place, so that they do not stretch to the model's
    // origin.
    Solid solid{&shape, bone, glm::inverse(toModel), {.center = toModel[3]}, ShapeSurface::Of(shape, seed)};
    for (ShapeSurface::Corner& corner : solid.surface.corners) {
        corner.position = toModel * Vec4(corner.position, 1);
        // The 0 leaves the translation out, as a normal is only a direction.
        corner.normal = toModel * Vec4(corner.normal, 0);
        solid.bounds.Encapsulate(corner.position);
    }
    // A mirrored solid has its triangles wound the other way, and swapping two corners turns them
    // outwards again. A mirrored shape on a left part is flipped twice, has a positive determinant
    // and needs no swap.
    if (glm::determinant(toModel) < 0) {
        for (auto& triangle : solid.surface.triangles) std::swap(triangle[1], triangle[2]);
    }
    return solid;
}

std::vector<Solid> SolidsOf(const ModelAsset& model) {
    const Mat4 mirror = Compose({}, {}, {-1, 1, 1});
    std::vector<Solid> solids;
    for (int index = 0; const Rig::Bone& bone : model.GetRig().Bones()) {
        // Shapes are written once for a pair, so on the left bone a shape at x = 0.1 lands at x =
        // -0.1 of that bone.
        const Mat4 part = bone.side == ShapeSide::Left ? bone.restMatrix * mirror : bone.restMatrix;
        for (const ModelShape& shape : model.ShapesOf(bone)) {
            if (shape.side != ShapeSide::Both && shape.side != bone.side) continue;
            for (int copy = 0, copies = Clamp(shape.ring, 1, 64); copy < copies; ++copy) {
                const Quat around = AngleAxis(360.0f * copy / copies, Axis::Up);
                // Place and turn both go round the axis, so a ring of 4 stands at 0, 90, 180 and
                // 270 degrees, each copy facing outwards like the first.
                const Mat4 local = Compose(around * shape.at, around * shape.turn, Vec3(1));
                // Taken before either copy is added, so that a shape and its mirror image share a
                // seed and get matching surfaces.
                const int seed = static_cast<int>(solids.size());
                solids.push_back(PlaceSolid(shape, index, part * local, seed));
                if (shape.mirror) solids.push_back(PlaceSolid(shape, index, part * mirror * local, seed));
            }
        }
        ++index;
    }
    return solids;
}

class Mesher {
public:
    explicit Mesher(const ModelAsset& model) : model(model), solids(SolidsOf(model)) {}

    MeshData Build() {
        for (const Solid& solid : solids) Add(solid);
        // Moves the mesh out, so a Mesher is good for one Build.
        return std::move(mesh);
    }

private:
    void Add(const Solid& solid) {
        // Maps corners of the surface to vertices of the mesh. A vertex is made when a visible
        // triangle first uses it, so corners of hidden triangles alone leave none behind.
        std::vector<std::optional<std::uint32_t>> vertexOf(solid.surface.corners.size());
        for (const auto& triangle : solid.surface.triangles) {
            if (IsHidden(solid, triangle)) continue;
            for (const int corner : triangle) {
                if (!vertexOf[corner]) {
                    vertexOf[corner] = static_cast<std::uint32_t>(mesh.vertices.size());
                    mesh.vertices.push_back(VertexAt(solid, solid.surface.corners[corner]));
                }
                mesh.indices.push_back(*vertexOf[corner]);
            }
        }
    }

    bool IsHidden(const Solid& solid, const std::array<int, 3>& triangle) const {
        const auto allCorners = [&](auto test) {
            return std::ranges::all_of(triangle,
                                       [&](int corner) { return test(solid.surface.corners[corner].position); });
        };
        // Also drops undersides that lie flat on the ground. A triangle that reaches above it is
        // kept whole.
        if (model.grounded && allCorners([](const Vec3& point) { return point.y < 1e-4f; })) return true;
        return std::ranges::any_of(solids, [&](const Solid& other) {
            // Only solids of the same bone count, because another part may move away and bare the
            // triangle. One single solid must bury all three corners.
            return other.bone == solid.bone && &other != &solid &&
                   allCorners([&](const Vec3& point) { return other.Buries(point); });
        });
    }

    MeshVertex VertexAt(const Solid& solid, const ShapeSurface::Corner& corner) const {
        const ModelShape& shape = *solid.shape;
        Color color = model.FindColor(shape.color).value_or(MissingColor);
        if (!shape.tip.empty()) color = Lerp(color, model.FindColor(shape.tip).value_or(MissingColor), corner.height);

        // With creases at 0.3, full occlusion and no glow, the light is (0.685, 0.67, 0.745). A
        // glow of 1 cancels the darkening.
        const Vec3 light = 1.0f - ShadeTint * (model.creases * OcclusionAt(solid, corner) * (1 - Clamp01(shape.glow)));
        color = {color.r * light.r, color.g * light.g, color.b * light.b, shape.glow};
        return {.position = corner.position,
                .normal = corner.normal,
                .color = color,
                .bone = static_cast<std::uint16_t>(solid.bone)};
    }

    /// From 0 in the open to 1 where a step along the normal ends in another shape.
    float OcclusionAt(const Solid& solid, const ShapeSurface::Corner& corner) const {
        const Vec3 probe = corner.position + corner.normal * CreaseReach;
        // On a grounded model a corner at a height of 0.07 m starts from 1 - 0.2 = 0.8.
        float occlusion = model.grounded ? 1 - Clamp01(corner.position.y / FootHeight) : 0;
        for (const Solid& other : solids) {
            // Solids farther off than the reach would add nothing, so the exact distance is not
            // worked out for them. Those of other bones do count, where they stand at rest.
            if (&other == &solid || Distance(other.bounds.ClosestPoint(probe), probe) > CreaseReach) continue;
            // Measured in the other shape's own space but compared with metres of the model, so
            // this relies on placements that do not scale.
            const float distance = DistanceToShape(*other.shape, other.fromModel * Vec4(probe, 1));

            // A trinket hardly shades what it is pinned to.
            const Vec3 size = other.shape->Size();
            // Full shade needs a mean size of 0.27 m. A cube of 0.135 m has a bulk of 0.5, and
            // squared it gives a quarter of the shade.
            const float bulk = Clamp01(std::cbrt(size.x * size.y * size.z) / (3 * CreaseReach));
            // The strongest shade counts, not the sum, so the result stays within 0 and 1 however
            // many solids meet.
            occlusion = std::max(occlusion, Clamp01(1 - distance / CreaseReach) * bulk * bulk);
        }
        return occlusion;
    }

    const ModelAsset& model;
    std::vector<Solid> solids;
    MeshData mesh;
};

} // namespace

MeshData BuildModelMesh(const ModelAsset& model) {
    return Mesher(model).Build();
}

} // namespace Engine

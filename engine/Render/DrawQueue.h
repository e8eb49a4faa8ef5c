#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/Math/Shapes.h"
#include "engine/Render/Color32.h"
#include "engine/Render/Material.h"

namespace Engine {

class Camera;
class Mesh;

struct QuadVertex {
    Vec3 position; ///< In the world, or for the overlay in screen pixels.
    Vec2 uv;
    Color32 color; ///< Not premultiplied.
    Vec4 extra;    ///< For a shader of the caller's own.
};

/// How unlit, blended, two-sided geometry is drawn. Neighbours in the order that have the same style share one draw.
struct QuadStyle {
    const Texture* texture = nullptr;   ///< The shader's `_MainTex`; white when there is none.
    const Material* material = nullptr; ///< A shader and values other than the plain ones.
    BlendMode blend = BlendMode::Alpha;
    float glow = 0;           ///< How much it blooms, up to 1. What is additive always does a little.
    bool onTop = false;       ///< Not hidden by nearer solids.
    std::optional<Rect> clip; ///< In screen pixels.

    bool operator==(const QuadStyle&) const = default;
};

/// A mesh in the world, with one matrix for each of its bones.
struct MeshDraw {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    std::span<const Mat4> bones; ///< From the mesh's space to that of `toWorld`. None draws it rigid.
    Mat4 toWorld;
    bool castShadows = true;
    const GpuBuffer* indirectArguments = nullptr;
    const GpuBuffer* instances = nullptr; ///< Vertex attributes by instance, for an indirect draw.
};

/// All that is to be drawn for one camera, or over the finished picture. Solids are drawn first; then what is blended,
/// by the renderers' sorting order, from far to near, and last in the order it was added. The overlay keeps that order.
class DrawQueue {
public:
    /// Rows of bone matrices that one draw can hold.
    static constexpr int MaxPoseRows = 1023;

    /// The camera being drawn for. Throws for the overlay.
    const Camera& GetCamera() const;

    /// `count` quads to fill in, four vertices each, going round. Valid until the next call.
    std::span<QuadVertex> AddQuads(const QuadStyle& style, int count);

    /// The indices count from the first of these vertices.
    void AddTriangles(const QuadStyle& style, std::span<const QuadVertex> vertices,
                      std::span<const std::uint32_t> indices);

    void AddMesh(const MeshDraw& draw);

    // The rest is for whoever draws the queue, and for tests.

    /// Where the items that follow come from.
    struct Source {
        const ShaderValues* values = nullptr;
        int sortingOrder = 0;
        float distance = 0;
        bool inView = true;
        bool inSunlight = false; ///< It may throw a shadow into the view.
    };

    struct MeshItem {
        Source source;
        const Mesh* mesh = nullptr;
        const Material* material = nullptr;
        const GpuBuffer* indirectArguments = nullptr;
        const GpuBuffer* instances = nullptr;
        std::uint32_t firstRow = 0; ///< In `PoseRows`, three to a bone.
        int boneCount = 1;
        bool mirrored = false;
    };

    struct QuadItem {
        Source source;
        QuadStyle style;
        std::uint32_t firstIndex = 0;
        std::uint32_t indexCount = 0;
    };

    /// Empties the queue, keeping its memory. The camera is null for the overlay.
    void Begin(const Camera* forCamera);
    void SetSource(const Source& next) { source = next; }

    std::span<const MeshItem> Meshes() const { return meshes; }
    std::span<const Vec4> PoseRows() const { return poseRows; }
    std::span<const QuadItem> Quads() const { return quads; }
    std::span<const QuadVertex> QuadVertices() const { return quadVertices; }
    std::span<const std::uint32_t> QuadIndices() const { return quadIndices; }

private:
    void AddPose(const Mat4& toWorld);

    const Camera* camera = nullptr;
    Source source;
    std::vector<MeshItem> meshes;
    std::vector<Vec4> poseRows;
    std::vector<QuadItem> quads;
    std::vector<QuadVertex> quadVertices;
    std::vector<std::uint32_t> quadIndices;
};

} // namespace Engine

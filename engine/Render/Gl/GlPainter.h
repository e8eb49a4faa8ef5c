#pragma once

#include <vector>

#include "engine/Render/CameraView.h"
#include "engine/Render/Gl/GlProgram.h"
#include "engine/Render/Gl/GlResources.h"
#include "engine/Render/Graphics.h"

namespace Engine {

/// What the passes of a frame share.
struct GlContext {
    GlResources resources;
    GlPrograms programs;
    DrawStatistics statistics;
};

/// Turns draw queues into as few draws as their order allows.
class GlPainter {
public:
    explicit GlPainter(GlContext& shared);

    /// A texture's alpha ends up as coverage; that of the screen's picture says how much each pixel glows.
    void PaintCamera(const Camera& camera, GlTarget& target);

    /// Into whatever is bound.
    void PaintOverlay(const DrawQueue& overlay, Vec2Int size);

private:
    using MeshItem = DrawQueue::MeshItem;
    using QuadItem = DrawQueue::QuadItem;

    /// One draw: instances of a mesh, or a run of quads.
    struct Batch {
        const MeshItem* mesh = nullptr;
        const QuadItem* quads = nullptr;
        std::size_t first = 0; ///< In `poseRows` or in `indices`.
        int count = 0;         ///< Of instances or of indices.
    };

    /// An item of either kind, to be sorted.
    struct Entry {
        const DrawQueue::Source* source;
        const MeshItem* mesh = nullptr;
        const QuadItem* quads = nullptr;
    };

    void PaintShadows();
    void PaintSolids(const Camera& camera);
    /// Whether the camera draws it, with its replacement shader if it has one.
    bool IsDrawnBy(const Camera& camera, const MeshItem& item) const;
    void PaintBlended();
    void SortForInstancing();

    /// Batches `entries` in their order, uploads what they need and draws them.
    void Flush(const DrawQueue& queue, ShaderOptions pass, const Shader* replacement = nullptr);
    void BatchMesh(const DrawQueue& queue, const MeshItem& item);
    void BatchQuads(const DrawQueue& queue, const QuadItem& item);
    void DrawMeshes(const Batch& batch, ShaderOptions pass, const Shader* replacement);
    /// Returns how many locations it took.
    int BindInstances(const GpuBuffer& instances);
    void DrawQuads(const Batch& batch);
    void SetBlend(BlendMode mode, float glow) const;

    GlContext& context;
    Ref<Shader> litShader;
    Ref<Shader> quadShader;
    CameraView view;
    std::optional<GlShadowMap> shadowMap;
    bool alphaIsGlow = false;

    GlBufferName viewBuffer;
    GlBufferName poseBuffer;
    GlBufferName vertexBuffer;
    GlBufferName indexBuffer;
    GlVertexArrayName quadLayout;
    std::size_t poseAlignment = 1; ///< In rows.

    std::vector<Entry> entries;
    std::vector<Batch> batches;
    std::vector<Vec4> poseRows;
    std::vector<std::uint32_t> indices;
    ShaderValues drawValues;
};

} // namespace Engine

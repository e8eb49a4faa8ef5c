#pragma once

#include "engine/Render/Gl/GlPostProcess.h"

namespace Engine {

/// The service that draws. It exists once a window has attached itself, and that window's context must outlive it.
class GlDevice {
public:
    /// Draws the scene as it is now into `output`, or into the window when that is null.
    void DrawFrame(GlTarget* output = nullptr);

    Picture Capture();
    void Dispatch(const ComputeProgram& compute, Vec2Int groups);

    /// Deletes the programs and textures that the last frame did not use, and hands back what they held.
    void DropWhatTheLastFrameDidNotUse();

    GlResources& Resources() { return context.resources; }
    const DrawStatistics& Statistics() const { return context.statistics; }

    /// That the vertex stage can read.
    int VertexStorageBlocks() const { return vertexStorageBlocks; }

    /// Whether the driver rasterises on the processor.
    bool DrawsInSoftware() const { return drawsInSoftware; }

    bool RunsComputePrograms() const { return runsComputePrograms; }

private:
    void DrawTextureCameras();

    GlContext context;
    GlPainter painter{context};
    GlPostProcess postProcess{context};
    DrawQueue overlay;
    std::optional<GlTarget> scene;
    std::optional<GlTarget> captured;
    int vertexStorageBlocks = QueryVertexStorageBlocks();
    bool drawsInSoftware = GlDrawsInSoftware();
    bool runsComputePrograms = QueryRunsComputePrograms();

    static int QueryVertexStorageBlocks();
    static bool QueryRunsComputePrograms();
};

} // namespace Engine

/*
 * Draws whole frames and runs kernels through one shared context. A frame goes from the cameras
 * with a target texture to the main camera, then through post-processing to the output, and last
 * the overlay on top. Programs and textures that fall out of use are dropped around this, and the
 * statistics are refreshed.
 */
#include "engine/Render/Gl/GlDevice.h"

#include <algorithm>

#include "engine/Core/Device.h"
#include "engine/Core/LiveList.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Screen.h"

namespace Engine {

namespace {

void ReportGlError(std::string_view during) {
    if (const GLenum error = glGetError()) Log::Error("OpenGL error {:#x} while {}", error, during);
}

} // namespace

int GlDevice::QueryVertexStorageBlocks() {
    // Starts at 0, which is what remains if the driver does not know the question.
    GLint blocks = 0;
    glGetIntegerv(GL_MAX_VERTEX_SHADER_STORAGE_BLOCKS, &blocks);
    return blocks;
}

bool GlDevice::QueryRunsComputePrograms() {
    GLint groups = 0;
    glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, 0, &groups);
    return groups > 0;
}

void GlDevice::DrawFrame(GlTarget* output) {
    context.statistics = {};
    context.resources.DropAbandoned();
    // Comes before the main camera, whose scene may show these textures.
    DrawTextureCameras();

    const Vec2Int size = Screen::Size();
    if (const Camera* camera = Camera::Main()) {
        painter.PaintCamera(*camera, Sized(scene, size, GL_RGBA8, GL_DEPTH_COMPONENT24));
        postProcess.Apply(*scene, PostProcessVolume::OfScene(), output);
    } else {
        // With no main camera the output is still begun and cleared, because `PaintOverlay` begins
        // no target of its own and draws into the one that is bound.
        BeginOutput(output, size);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    overlay.Begin(nullptr);
    Graphics::OnOverlay().InvokeGuarded(overlay);
    painter.PaintOverlay(overlay, size);
    // The driver frees a program's compiled states in many small blocks, which the allocator would otherwise keep.
    context.programs.NextFrame();
    if (context.programs.DropUnused(Shader::UnusedFrames) > 0) Device::ReturnFreedMemory();
    context.statistics.programs = context.programs.Count();
    context.statistics.textures = context.resources.TextureCount();
    ReportGlError("drawing a frame");
}

void GlDevice::DrawTextureCameras() {
    std::vector<const Camera*> cameras;
    Running<Camera>().ForEach([&](const Camera& camera) {
        if (camera.targetTexture) cameras.push_back(&camera);
    });
    // A lower depth is painted first, and equal depths keep their order in the list.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (const Camera* camera : cameras) painter.PaintCamera(*camera, Resources().TargetOf(*camera->targetTexture));
}

void GlDevice::DropWhatTheLastFrameDidNotUse() {
    // The sum makes both drops run; a logical or would skip the textures once a program had been
    // dropped.
    if (context.programs.DropUnused(1) + context.resources.DropTexturesUnusedLastFrame() > 0) {
        Device::ReturnFreedMemory();
    }
    context.statistics.programs = context.programs.Count();
    context.statistics.textures = context.resources.TextureCount();
}

Picture GlDevice::Capture() {
    // This is a full frame, so it also resets the statistics and counts towards the age of unused
    // programs.
    DrawFrame(&Sized(captured, Screen::Size()));
    return captured->Read();
}

void GlDevice::Dispatch(const ComputeProgram& compute, Vec2Int groups) {
    const GlProgram* program = context.programs.Get(compute);
    if (!program) return;
    program->Use({{&compute.values}}, Resources());
    glDispatchCompute(groups.x, groups.y, 1);
    // Makes what the kernel wrote visible to whatever follows, be it a draw, an indirect draw or a
    // read.
    glMemoryBarrier(GL_ALL_BARRIER_BITS);
    ReportGlError("dispatching a kernel");
}

} // namespace Engine

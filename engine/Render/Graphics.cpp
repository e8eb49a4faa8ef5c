/*
 * Answers the engine's questions about drawing and keeps what is asked for until it is drawn.
 * Settings, signals and indirect draws live in one `GraphicsState` service, and what concerns the
 * device is passed on to `GlDevice` once it is known to exist. Without a device the queries fall
 * back to a fixed answer, while `Capture` throws.
 */
#include "engine/Render/Graphics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <stdexcept>
#include <string>

#include "engine/Core/Device.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Gl/GlDevice.h"
#include "engine/Render/Mesh.h"

namespace Engine::Graphics {

namespace {

constexpr int BestQuality = 2;

struct GraphicsState {
    int qualityLevel = BestQuality;
    Signal<DrawQueue&> onOverlay;
    Signal<const ComputeProgram&, Vec2Int> onDispatch;
    std::vector<IndirectDraw> indirectDraws;
    std::int64_t frameOfDraws = 0;
    bool vertexStorageDenied = false;
};

std::vector<IndirectDraw>& DrawsOfThisFrame() {
    GraphicsState& state = Service<GraphicsState>();
    // The list is emptied by the first call of a new frame, whether that call adds or reads. Draws
    // added in frame 7 go when frame 8 first asks, as 7 is exchanged for 8; a second call in frame
    // 8 finds 8 and keeps the list.
    if (std::exchange(state.frameOfDraws, Time::FrameCount()) != Time::FrameCount()) state.indirectDraws.clear();
    return state.indirectDraws;
}

} // namespace

int QualityLevel() {
    return Service<GraphicsState>().qualityLevel;
}

void SetQualityLevel(int level) {
    // Out of range levels are pulled in: 5 becomes 2, and -1 becomes 0.
    Service<GraphicsState>().qualityLevel = Clamp(level, 0, BestQuality);
}

bool HasDevice() {
    return ExistingService<GlDevice>() != nullptr;
}

bool VertexStageReadsStorage() {
    constexpr int BlocksOfAnIndirectDraw = 2;
    const GlDevice* device = ExistingService<GlDevice>();
    // Comes before the test for a device, so that a denial also holds with none, where the answer
    // would be true.
    if (Service<GraphicsState>().vertexStorageDenied) return false;
    return !device || device->VertexStorageBlocks() >= BlocksOfAnIndirectDraw;
}

bool SupportsComputeShaders() {
    const GlDevice* device = ExistingService<GlDevice>();
    return device && device->RunsComputePrograms();
}

bool SupportsRandomWrite(ColorFormat format) {
    return SupportsComputeShaders() && format == ColorFormat::Rgba8; // the one format that images are bound as
}

void DenyVertexStageStorage(bool denied) {
    Service<GraphicsState>().vertexStorageDenied = denied;
}

bool IsSoftwareRenderer(std::string_view rendererName) {
    std::string renderer(rendererName);
    // `std::tolower` is undefined for negative values, which a plain `char` may hold, hence
    // `unsigned char`.
    std::ranges::transform(renderer, renderer.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "swrast", "swiftshader", "software"},
                               [&](const char* word) { return renderer.find(word) != std::string::npos; });
}

int MemoryMegabytes() {
    // OpenGL ES has no way to ask. One that draws on the processor has none of its own, and is the weakest of all.
    const GlDevice* device = ExistingService<GlDevice>();
    // On a device with its own rasteriser, 8192 megabytes in the machine count as 2048.
    return device && !device->DrawsInSoftware() ? Device::MemoryMegabytes() / 4 : 0;
}

Signal<DrawQueue&>& OnOverlay() {
    return Service<GraphicsState>().onOverlay;
}

Signal<const ComputeProgram&, Vec2Int>& OnDispatch() {
    return Service<GraphicsState>().onDispatch;
}

void DrawIndirect(IndirectDraw draw) {
    // Checked before queueing, so the error reaches the caller that made the draw. `instances` may
    // stay empty.
    if (!draw.mesh || !draw.material || !draw.arguments) {
        throw std::invalid_argument("an indirect draw needs a mesh, a material and arguments");
    }
    DrawsOfThisFrame().push_back(std::move(draw));
}

const std::vector<IndirectDraw>& IndirectDraws() {
    return DrawsOfThisFrame();
}

Picture Capture() {
    if (!HasDevice()) throw std::logic_error("there is no graphics device to draw with");
    return Service<GlDevice>().Capture();
}

DrawStatistics Statistics() {
    return HasDevice() ? Service<GlDevice>().Statistics() : DrawStatistics();
}

void DropWhatTheLastFrameDidNotUse() {
    if (HasDevice()) Service<GlDevice>().DropWhatTheLastFrameDidNotUse();
}

} // namespace Engine::Graphics

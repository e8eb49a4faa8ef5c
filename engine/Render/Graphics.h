#pragma once

#include <string_view>
#include <vector>

#include "engine/Core/Signal.h"
#include "engine/Math/Shapes.h"
#include "engine/Render/Picture.h"
#include "engine/Render/Texture.h"

namespace Engine {

class ComputeProgram;
class DrawQueue;
class GpuBuffer;
class Material;
class Mesh;

/// A draw whose number of instances the device decides. Its shader places them in the world.
struct IndirectDraw {
    Ref<Mesh> mesh;
    Ref<Material> material;
    Ref<GpuBuffer> arguments;
    Bounds bounds;
    int layer = 0;
    bool castShadows = true;
    /// Read by instance as vertex attributes, for a device whose vertex stage reads no storage block: each element's
    /// floats fill the locations from 6 on, four to a location. The shader is built with INSTANCE_ATTRIBUTES.
    Ref<GpuBuffer> instances;
};

/// What it took to draw a frame.
struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0; ///< Without those of indirect draws.
    int programs = 0;  ///< Linked shaders that the device holds after the frame.
    int textures = 0;  ///< Pictures that the device holds after the frame, render targets aside.
};

/// Drawing as the game sees it. All of it works without a device, unless it says otherwise.
namespace Graphics {

/// 0: no anti-aliasing and coarse shadows. 1: anti-aliased. 2, at first: fine, soft shadows as well.
int QualityLevel();
void SetQualityLevel(int level);

/// Whether a window has given the engine a device to draw and compute with.
bool HasDevice();

/// Whether the vertex stage of the device can read the two storage blocks that an indirect draw's shader may need.
/// True with no device, where nothing is drawn.
bool VertexStageReadsStorage();

/// Whether the device runs compute programs.
bool SupportsComputeShaders();

/// Whether a compute program can write into a render texture of this format.
bool SupportsRandomWrite(ColorFormat format);

/// For tests: the device is taken for one whose vertex stage reads no storage block.
void DenyVertexStageStorage(bool denied);

/// Whether a driver that gives its renderer this name draws on the processor.
bool IsSoftwareRenderer(std::string_view rendererName);

/// What the device has; one that shares the machine's memory counts a quarter of that. 0 with no device, and for one
/// that draws on the processor.
int MemoryMegabytes();

/// Raised when a frame is drawn, for what goes over it. Positions are screen pixels; what is added later is on top.
Signal<DrawQueue&>& OnOverlay();

/// Raised after each dispatch, with its numbers of groups.
Signal<const ComputeProgram&, Vec2Int>& OnDispatch();

/// Draws it for every camera, in this frame only.
void DrawIndirect(IndirectDraw draw);
const std::vector<IndirectDraw>& IndirectDraws();

/// Draws the scene as it is now, and returns what the screen would show. Throws when there is no device.
Picture Capture();

/// Of the frame drawn last.
DrawStatistics Statistics();

/// Deletes the programs and the textures' device copies that the last frame drawn did not use, as when a scene has been
/// left and the next is not yet built: they would otherwise stay beside those of the next scene. A texture is uploaded
/// again when it is next drawn.
void DropWhatTheLastFrameDidNotUse();

} // namespace Graphics

} // namespace Engine

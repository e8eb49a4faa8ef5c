/*
 * Holds what a bake produces and the samples it is made from. Frames come in through AddFrame,
 * Normalized squeezes them into 0 to 1, and Append joins several sets into one. The magnitude that
 * Normalized returns has to reach SetData together with the texture, since the positions cannot be
 * restored without it.
 */
#include "framework/BakedSkinMesh/BakedAnimationData.h"

#include <algorithm>

#include "engine/Reflection/Describe.h"
#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline BakedSkinMesh {

ENGINE_TYPE(ClipData) {
    FIELD(name);
    FIELD(duration).AtLeast(0);
    FIELD(frameStart);
    FIELD(frameEnd);
    FIELD(speed);
    FIELD(loop);
    FIELD(isDefault);
}

// The index by name is not described here, so CacheDict has to build it.
ENGINE_TYPE(BakedAnimationData, Asset) {
    FIELD(mesh);
    FIELD(texture);
    FIELD(magnitude);
    FIELD(clipDatas);
}

void BakedAnimationData::SetData(Ref<Mesh> bakedMesh, Ref<Texture> positions, std::vector<ClipData> clips,
                                 float scale) {
    mesh = std::move(bakedMesh);
    texture = std::move(positions);
    clipDatas = std::move(clips);
    magnitude = scale;
}

void BakedAnimationData::CacheDict() {
    if (!dictData.empty()) return;
    // Where two clips share a name, the later one is found.
    for (int index = 0; index < AnimCount(); ++index) dictData[clipDatas[index].name] = index;
}

const ClipData* BakedAnimationData::DefaultClip() const {
    const auto found = std::ranges::find(clipDatas, true, &ClipData::isDefault);
    return found == clipDatas.end() ? nullptr : &*found;
}

void SampledMeshData::AddFrame(std::vector<Vec3> vertices) {
    // The first frame sets the number of vertices for the rest.
    if (!frames.empty() && std::ssize(vertices) != VertexCount()) {
        return Nestrel::LogErrorFormat("Vertices length inconsistent {0} vs {1}", VertexCount(), vertices.size());
    }
    frames.push_back({std::move(vertices)});
}

void SampledMeshData::Append(const SampledMeshData& other) {
    frames.insert(frames.end(), other.frames.begin(), other.frames.end());
}

float SampledMeshData::Normalized() {
    float min = Infinity;
    float max = -Infinity;
    for (const Frame& frame : frames) {
        for (const Vec3& vertex : frame.vertices) {
            min = std::min({min, vertex.x, vertex.y, vertex.z});
            max = std::max({max, vertex.x, vertex.y, vertex.z});
        }
    }
    Nestrel::LogFormat("Min {0}, Max {1}", min, max);

    // One magnitude serves the three axes and all frames: with components from -1 to 3 it is 6, so
    // 3 becomes 1, 0 becomes 0.5 and -1 about 0.33. Without vertices min stays above max and the
    // result is 0; it is also 0 if everything lies at the origin, and each vertex then gets 0.5
    // instead of a division by zero.
    const float magnitude = min > max ? 0 : 2 * std::max(std::abs(min), std::abs(max));
    for (Frame& frame : frames) {
        for (Vec3& vertex : frame.vertices) vertex = magnitude > 0 ? vertex / magnitude + 0.5f : Vec3(0.5f);
    }
    return magnitude;
}

} // namespace Velmora::inline BakedSkinMesh

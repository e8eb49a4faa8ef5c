#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Render/Mesh.h"
#include "engine/Render/Texture.h"
#include "framework/Namespaces.h"

namespace Velmora::inline BakedSkinMesh {

/// One clip of a bake.
struct ClipData {
    std::string name;
    float duration = 0;
    int frameStart = 0; ///< Its first row of the texture.
    int frameEnd = 0;   ///< Its last.
    float speed = 1;
    bool loop = false;
    bool isDefault = false;
};

/// A figure whose clips are in a texture: a row for each frame, a texel for each vertex.
class BakedAnimationData : public Asset {
public:
    void SetData(Ref<Mesh> bakedMesh, Ref<Texture> positions, std::vector<ClipData> clips, float scale);

    /// Its second texture coordinate is each vertex's column.
    Mesh& GetMesh() const { return *mesh; }
    Texture& GetTexture() const { return *texture; }

    /// A position is (texel - 0.5) times this.
    float Magnitude() const { return magnitude; }

    /// Must have run before a clip is asked for by name.
    void CacheDict();
    const ClipData& GetClipData(const std::string& name) const { return clipDatas.at(dictData.at(name)); }
    const ClipData& GetClipData(int index) const { return clipDatas.at(index); }
    int AnimCount() const { return static_cast<int>(clipDatas.size()); }
    const ClipData* DefaultClip() const;

private:
    DESCRIBED(BakedAnimationData);

    Ref<Mesh> mesh;
    Ref<Texture> texture;
    float magnitude = 0;
    std::vector<ClipData> clipDatas;
    std::map<std::string, int> dictData;
};

/// The positions of a mesh's vertices, frame by frame.
struct SampledMeshData {
    struct Frame {
        std::vector<Vec3> vertices;
    };

    int VertexCount() const { return frames.empty() ? 0 : static_cast<int>(frames.front().vertices.size()); }

    /// A frame with another number of vertices is logged and dropped.
    void AddFrame(std::vector<Vec3> vertices);
    void Append(const SampledMeshData& other);

    /// Brings every component into 0 to 1, with the origin at 0.5, and returns the magnitude that undoes it.
    float Normalized();

    std::vector<Frame> frames;
};

} // namespace Velmora::inline BakedSkinMesh

#pragma once

#include <string>
#include <vector>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/Model.h"
#include "engine/Reflection/Callbacks.h"
#include "framework/BakedSkinMesh/BakedAnimationData.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline BakedSkinMesh {

struct AnimationClipData {
    Ref<AnimationClip> clip;
    float speed = 1;
    bool isDefault = false;
};

/// One figure of a bake.
struct AnimData {
    std::string dataName;
    Ref<SceneObject> target;
    float scale = 1;     ///< Of the sampled positions.
    float meshScale = 1; ///< Of the mesh's own.
    Vec3 posOffset;
    Vec3 rotOffset;
    std::vector<AnimationClipData> clips;
    Ref<BakedAnimationData> product; ///< The asset to fill; without one, a new one is made.

    std::vector<ClipData> clipDatas;
    SampledMeshData data;
    float magnitude = 0;
};

/// Bakes the clips of some figures into one texture, a pose a frame.
class AnimationToTexture : public BaseMono {
public:
    static constexpr const char* MESH_PATH = "Assets/Velmora/BakedSkinMesh/MeshUV2/baked_anim_mesh_{0}.asset";
    static constexpr const char* DATA_PATH = "Assets/Velmora/BakedSkinMesh/Data/baked_anim_data_{0}.asset";
    std::string TEXTURE_PATH() const {
        return "Assets/Velmora/BakedSkinMesh/Texture/baked_anim_texture" + appendName + ".asset";
    }

    void Do() { StartRoutine(Sample()); }

private:
    DESCRIBED(AnimationToTexture);

    Routine Sample();
    Routine SampleClip(std::size_t figure, AnimationClipData clip, int rowOffset);
    Ref<Texture> CreateTexture(const SampledMeshData& data, int width, int height) const;
    static Ref<Mesh> CreateMesh(const AnimData& figure, int width);

    Ref<MeshRenderer> mirror; ///< Shows each pose as it is sampled.
    std::string appendName;
    int framesPerSecond = 60;
    std::vector<AnimData> animDatas;
    Callbacks<> onBaked;
};

/// Bakes a rigid turn between two poses into one clip.
class TransformToTexture : public BaseMono {
public:
    /// What a bake adds to.
    struct Output : Object {
        SampledMeshData data;
        std::vector<ClipData> clipDatas;
    };

    void Pose();
    Routine Sample(Ref<Output> output, int prevOffset);

private:
    DESCRIBED(TransformToTexture);

    Ref<MeshRenderer> mirror;
    std::string dataName;
    Ref<SceneObject> target;
    Ref<SceneObject> targetTo;
    Ref<AnimationClip> clipFrom;
    Ref<AnimationClip> clipTo;
    int framesPerSecond = 60;
    float duration = 0;
    Ref<SceneObject> from;
    Ref<SceneObject> to;
};

} // namespace Velmora::inline BakedSkinMesh

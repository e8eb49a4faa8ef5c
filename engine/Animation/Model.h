#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/Animation/ClipSample.h"
#include "engine/Animation/Rig.h"
#include "engine/Render/MeshRenderer.h"

namespace Engine {

class PartFollower;

/// Draws a `ModelAsset` in a pose, with one draw. A pose is only a few clips and times until something reads it.
class Model : public SkinnedMeshRenderer {
public:
    /// That of its mesh. Throws unless the mesh is a `ModelAsset`.
    const Rig& GetRig() const;

    /// With no samples it stands at rest. Its followers, and its part objects if it has them, move at once.
    void SetPose(std::span<const ClipSample> newSamples);
    void SetPose(AnimationClip& clip, float time);

    /// Where a bone of the rig is now, in this object's space.
    LocalPose BonePose(int bone) const;

    std::span<const Mat4> BoneMatrices() override;
    void Validate(Validation& check) const override;

protected:
    void OnCreate() override;

private:
    DESCRIBED(Model);
    friend class PartFollower;

    /// The bone within its parent, as the samples have it, and as it is.
    LocalPose Sampled(const Rig::Bone& bone) const;
    LocalPose WithinParent(const Rig& rig, int bone) const;

    /// Gives each part a scene object of its name, which holds its pose: code may read it or set it. For cutscenes.
    bool partObjects = false;

    std::vector<ClipSample> samples;
    std::vector<Ref<Transform>> boneObjects;
    std::vector<Ref<PartFollower>> followers;
    std::vector<Mat4> matrices;
    Weak<Mesh> matricesFor; ///< Empty when they are out of date.
};

} // namespace Engine

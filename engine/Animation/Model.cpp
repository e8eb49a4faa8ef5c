/*
 * Keeps a pose as a list of clip samples and turns it into bone transforms when these are asked
 * for. SetPose stores the samples and marks the matrices as out of date; BonePose and BoneMatrices
 * then get each bone through WithinParent, either from the samples or from the part objects. The
 * code counts on bone 0 being the root and on parents coming before their children in the rig.
 */
#include "engine/Animation/Model.h"

#include <stdexcept>

#include "engine/Animation/AnimationClip.h"
#include "engine/Animation/ModelAsset.h"
#include "engine/Animation/PartFollower.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Model, SkinnedMeshRenderer) {
    type.Shorthand("mesh");
    FIELD(partObjects);
}

const Rig& Model::GetRig() const {
    const ModelAsset* asset = mesh.As<ModelAsset>();
    if (!asset) throw std::runtime_error(ToString() + " has no model for a mesh");
    return asset->GetRig();
}

void Model::SetPose(std::span<const ClipSample> newSamples) {
    samples.assign(newSamples.begin(), newSamples.end());
    // Makes the next BoneMatrices call work the matrices out again.
    matricesFor = nullptr;
    for (std::size_t bone = 1; bone < boneObjects.size(); ++bone) {
        const LocalPose pose = Sampled(GetRig().Bones().at(bone));
        boneObjects[bone]->SetLocalPosition(pose.position);
        boneObjects[bone]->SetLocalRotation(pose.rotation);
        boneObjects[bone]->SetLocalScale(pose.scale);
    }
    // Must come after the part objects have moved, since BonePose reads those where they exist.
    for (const Ref<PartFollower>& follower : followers) follower->Follow();
}

void Model::SetPose(AnimationClip& clip, float time) {
    SetPose(std::array{ClipSample{clip, time}});
}

LocalPose Model::Sampled(const Rig::Bone& bone) const {
    LocalPose offset;
    float total = 0;
    for (const ClipSample& sample : samples) {
        if (sample.weight <= 0 || !sample.clip) continue;
        const auto blend = [](const LocalPose& from, const LocalPose& to, float t) -> LocalPose {
            if (t >= 1) return to;
            return {Lerp(from.position, to.position, t), Lerp(from.rotation, to.rotation, t),
                    Lerp(from.scale, to.scale, t)};
        };
        const LocalPose sampled = sample.clip->Sample(bone.id, sample.time);
        if (sample.additive) {
            // Additive samples belong after the others: the first sample that is not additive has
            // a share of 1 and replaces whatever was gathered before it.
            offset = offset.OffsetBy(blend({}, sampled, sample.weight));
        } else {
            total += sample.weight;
            // A running average: weights 1 and 3 give shares of 1/1 and then 3/4, which leaves the
            // first clip 1/4. Weights thus need not add up to 1.
            offset = blend(offset, sampled, sample.weight / total);
        }
    }
    return bone.rest.OffsetBy(offset);
}

LocalPose Model::WithinParent(const Rig& rig, int bone) const {
    // Once part objects exist they are the truth, so that what other code sets on them shows.
    if (boneObjects.empty()) return Sampled(rig.Bones()[bone]);
    const Transform& object = *boneObjects.at(bone);
    return {object.LocalPosition(), object.LocalRotation(), object.LocalScale()};
}

LocalPose Model::BonePose(int bone) const {
    const Rig& rig = GetRig();
    LocalPose pose;
    for (; bone > 0; bone = rig.Bones().at(bone).parent) {
        const LocalPose above = WithinParent(rig, bone);
        // Each step wraps the pose in the parent's: a bone at (1, 0, 0) under an unturned one at
        // (0, 2, 0) with scale 2 ends at (2, 2, 0). Bone 0 itself gives the default pose.
        pose = {above.position + above.rotation * (above.scale * pose.position), above.rotation * pose.rotation,
                above.scale * pose.scale};
    }
    return pose;
}

std::span<const Mat4> Model::BoneMatrices() {
    // Part objects can be moved without a call to SetPose, so with them the matrices are made
    // afresh each time.
    if (matricesFor == mesh && boneObjects.empty()) return matrices;
    const Rig& rig = GetRig();
    const std::vector<Rig::Bone>& bones = rig.Bones();
    matrices.resize(bones.size());
    for (int bone = 1; bone < std::ssize(bones); ++bone) {
        matrices[bone] = matrices[bones[bone].parent] * WithinParent(rig, bone).Matrix();
    }
    // A second pass, because children build on their parent's matrix before its inverse rest
    // matrix is applied.
    for (int bone = 1; bone < std::ssize(bones); ++bone) matrices[bone] *= bones[bone].inverseRestMatrix;
    matricesFor = mesh;
    return matrices;
}

void Model::OnCreate() {
    if (!partObjects) return;
    for (const Rig::Bone& bone : GetRig().Bones()) {
        // An object that is already there under the parent is taken over; only a missing one is
        // created.
        Transform* object = bone.parent < 0 ? &GetTransform() : boneObjects[bone.parent]->Find(bone.name);
        boneObjects.push_back(object ? *object
                                     : SceneObject::Create(bone.name, boneObjects[bone.parent].Get()).GetTransform());
    }
    // Passes a copy, because SetPose assigns to samples and a vector cannot be assigned from its
    // own elements.
    SetPose(std::vector(samples));
}

void Model::Validate(Validation& check) const {
    check.Require(mesh.As<ModelAsset>() != nullptr, "mesh", "must be a ModelAsset");
}

} // namespace Engine

/*
 * Ties an object to a part of the Model on its parent. OnEnable finds the bone and joins the
 * model's list of followers, SetPose calls Follow from then on, and OnDisable leaves the list.
 */
#include "engine/Animation/PartFollower.h"

#include "engine/Animation/Model.h"
#include "engine/Animation/ModelAsset.h"
#include "engine/Core/Log.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(PartFollower, Component) {
    type.Shorthand("part");
    FIELD(part).Required();
    FIELD(offset);
    FIELD(turn);
}

Model* PartFollower::ModelAbove() const {
    const SceneObject* parent = GetSceneObject().Parent();
    return parent ? parent->GetComponent<Model>() : nullptr;
}

void PartFollower::OnEnable() {
    model = ModelAbove();
    bone = model ? model->GetRig().Find(part) : -1;
    // Without a bone it does not join the list, so Follow can count on having both a model and a
    // bone.
    if (bone < 0) return Log::Error("{} finds no part '{}' to follow", ToString(), part);
    model->followers.push_back(this);
    Follow();
}

void PartFollower::OnDisable() {
    // The model may be gone before its follower. Erasing does no harm to one that never joined.
    if (model.IsInMemory()) std::erase(model->followers, this);
}

void PartFollower::Follow() {
    const LocalPose pose = model->BonePose(bone);
    // The part's scale moves the offset but is not passed on to the object.
    GetTransform().SetLocalPosition(pose.position + pose.rotation * (pose.scale * offset));
    GetTransform().SetLocalRotation(pose.rotation * turn);
}

void PartFollower::Validate(Validation& check) const {
    if (!GetSceneObject().Parent()) return; // a template that is yet to be put on a model
    const Model* above = ModelAbove();
    if (!above) return check.Fail("", "a PartFollower's parent needs a Model");
    // The mesh is tested first because GetRig throws for any other kind.
    if (above->mesh.As<ModelAsset>() && above->GetRig().Find(part) < 0) {
        check.Fail("part", fmt::format("the model has no part '{}'", part));
    }
}

} // namespace Engine

/*
 * Spells out a model's parts into a flat list of bones with their places at rest. The walk starts
 * at bone 0, the model itself, and follows one branch at a time, so a bone's parent already has
 * its matrix when the bone needs it. Lookups search that list and answer with indices into it.
 */
#include "engine/Animation/Rig.h"

#include <algorithm>

#include "engine/Animation/NameId.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(ModelPart) {
    FIELD(parent);
    FIELD(at);
    FIELD(turn);
    FIELD(mirror);
    FIELD(shapes);
}

LocalPose LocalPose::Mirrored() const {
    // Reflection across x = 0 keeps a turn about x and reverses those about y and z.
    return {{-position.x, position.y, position.z}, Quat(rotation.w, rotation.x, -rotation.y, -rotation.z), scale};
}

LocalPose LocalPose::OffsetBy(const LocalPose& offset) const {
    return {position + offset.position, rotation * offset.rotation, scale * offset.scale};
}

Rig::Rig(const std::map<std::string, ModelPart>& parts) : bones(1) {
    AddChildren(parts, 0);
}

void Rig::AddChildren(const std::map<std::string, ModelPart>& parts, int parent) {
    for (const auto& [name, part] : parts) {
        // Bone 0 has an empty part name, so a part that names no parent hangs from it. A nameless
        // part would match as its own parent and recurse without end.
        if (name.empty() || part.parent != bones[parent].part) continue;
        const ShapeSide inherited = bones[parent].side;
        // Only an unsided bone starts a pair: a mirrored Arm with a Hand below it gives ArmR,
        // HandR, ArmL, HandL.
        const bool startsPair = part.mirror && inherited == ShapeSide::Both;
        for (const ShapeSide side :
             startsPair ? std::vector{ShapeSide::Right, ShapeSide::Left} : std::vector{inherited}) {
            Bone bone{.part = name, .parent = parent, .side = side, .rest = {part.at, part.turn}};
            bone.name = name + (side == ShapeSide::Right ? "R" : side == ShapeSide::Left ? "L" : "");
            bone.id = NameId(bone.name);
            if (side == ShapeSide::Left) bone.rest = bone.rest.Mirrored();
            // The parent is looked up by index each time, since `push_back` may move the bones.
            bone.restMatrix = bones[parent].restMatrix * bone.rest.Matrix();
            bone.inverseRestMatrix = glm::inverse(bone.restMatrix);
            bones.push_back(std::move(bone));
            AddChildren(parts, static_cast<int>(bones.size()) - 1);
        }
    }
}

int Rig::Find(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<int> Rig::Named(std::string_view name) const {
    std::vector<int> named;
    for (int index = 0; index < std::ssize(bones); ++index) {
        if (bones[index].name == name || bones[index].part == name) named.push_back(index);
    }
    return named;
}

int Rig::Opposite(int bone) const {
    const std::vector<int> pair = Named(bones[bone].part);
    return pair.front() == bone ? pair.back() : pair.front();
}

} // namespace Engine

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animation/ModelShape.h"

namespace Engine {

/// A piece of a model that moves as one, as content writes it.
struct ModelPart {
    std::string parent;
    Vec3 at; ///< Of its joint, from its parent's.
    Quat turn;

    /// Makes it a pair, "<name>R" as written and "<name>L" across x = 0. The parts below it come in pairs too.
    bool mirror = false;
    std::vector<ModelShape> shapes;
};

/// A position, rotation and scale within a parent.
struct LocalPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    Mat4 Matrix() const { return Compose(position, rotation, scale); }

    /// The same for the other side of x = 0.
    LocalPose Mirrored() const;

    /// This pose after a clip has moved, turned and scaled it by `offset`.
    LocalPose OffsetBy(const LocalPose& offset) const;
};

/// A model's parts with their pairs spelt out, each after its parent. The first bone is the model itself.
class Rig {
public:
    struct Bone {
        std::string name;
        std::string part; ///< Its name in content, which has no side.
        int id = 0;       ///< The `NameId` of `name`.
        int parent = -1;
        ShapeSide side = ShapeSide::Both;
        LocalPose rest;
        Mat4 restMatrix; ///< From the bone's space to the model's, at rest.
        Mat4 inverseRestMatrix;
    };

    Rig() = default;

    /// A part whose parents do not lead up to the model is left out.
    explicit Rig(const std::map<std::string, ModelPart>& parts);

    const std::vector<Bone>& Bones() const { return bones; }

    /// The index of the bone of that name, or -1.
    int Find(std::string_view name) const;

    /// The bones that a name stands for: the one so called, or both of a pair.
    std::vector<int> Named(std::string_view name) const;

    /// The other of a pair, or the bone itself.
    int Opposite(int bone) const;

private:
    void AddChildren(const std::map<std::string, ModelPart>& parts, int parent);

    std::vector<Bone> bones;
};

} // namespace Engine

/*
 * Holds a model's shapes, parts and colours as content, and derives the rig and the mesh from
 * them. Colour names go through FindColor both when the mesh is built and when the content is
 * checked, so the two agree on what exists.
 */
#include "engine/Animation/ModelAsset.h"

#include <fmt/format.h>

#include "engine/Animation/ModelMesher.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(ModelAsset, Mesh) {
    FIELD(palette);
    FIELD(colors);
    FIELD(creases);
    FIELD(grounded);
    FIELD(shapes);
    FIELD(parts);
}

const Rig& ModelAsset::GetRig() const {
    // Made from the parts at the first call and then kept, so the parts must be complete by then.
    if (!rig) rig.emplace(parts);
    return *rig;
}

const std::vector<ModelShape>& ModelAsset::ShapesOf(const Rig::Bone& bone) const {
    return bone.parent < 0 ? shapes : parts.at(bone.part).shapes;
}

std::optional<Color> ModelAsset::FindColor(const std::string& name) const {
    const auto own = colors.find(name);
    // The model's own names are followed one step only: with "trim" meaning "gold", "trim" gives
    // the palette's "gold", or else "gold" is parsed as a colour.
    const std::string& meant = own == colors.end() ? name : own->second;
    if (palette && palette->colors.contains(meant)) return palette->colors.at(meant);
    return Color::Parse(meant);
}

MeshData ModelAsset::Build() const {
    return BuildModelMesh(*this);
}

void ModelAsset::Validate(Validation& check) const {
    check.Require(creases >= 0 && creases <= 1, "creases", "must be from 0 to 1");
    ValidateColors(check, shapes, "shapes");
    for (const auto& [name, part] : parts) {
        ValidateColors(check, part.shapes, fmt::format("parts/{}/shapes", name));
        const std::string place = fmt::format("parts/{}/parent", name);
        if (!part.parent.empty() && !parts.contains(part.parent)) {
            check.Fail(place, fmt::format("the model has no part '{}'", part.parent));
        } else if (GetRig().Named(name).empty()) {
            check.Fail(place, fmt::format("the parents of '{}' do not lead up to the model", name));
        }
    }
}

void ModelAsset::ValidateColors(Validation& check, const std::vector<ModelShape>& ofPart,
                                const std::string& place) const {
    for (int index = 0; const ModelShape& shape : ofPart) {
        for (const std::string& name : {shape.color, shape.tip}) {
            // An empty name stands for no colour, as with a shape that has no tip.
            if (name.empty() || FindColor(name)) continue;
            check.Fail(fmt::format("{}/{}", place, index), fmt::format("there is no colour '{}'", name));
        }
        ++index;
    }
}

} // namespace Engine

#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Animation/Palette.h"
#include "engine/Animation/Rig.h"
#include "engine/Render/Mesh.h"

namespace Engine {

/// A mesh written as simple solids in palette colours, on a tree of named parts. See docs/content/models.md.
/// It goes wherever a `Mesh` does; a `Model` can also move its parts. The triangles are made when first needed.
class ModelAsset : public Mesh {
public:
    const Rig& GetRig() const;

    /// The shapes written for a bone of the rig; both bones of a pair have the same.
    const std::vector<ModelShape>& ShapesOf(const Rig::Bone& bone) const;

    /// A colour as a shape names it: one of the model's own, one of its palette's, or "#rrggbb".
    std::optional<Color> FindColor(const std::string& name) const;

    void Validate(Validation& check) const override;

    /// How much darker the deepest crease is, from 0 to 1.
    float creases = 0.3f;

    /// It stands on y = 0: its foot is darkened, and what is underground is left out.
    bool grounded = false;

protected:
    MeshData Build() const override;

private:
    DESCRIBED(ModelAsset);

    void ValidateColors(Validation& check, const std::vector<ModelShape>& ofPart, const std::string& place) const;

    Ref<Palette> palette;
    std::map<std::string, std::string> colors; ///< Each a colour of the palette, or "#rrggbb".
    std::vector<ModelShape> shapes;            ///< Those of no part.
    std::map<std::string, ModelPart> parts;

    mutable std::optional<Rig> rig;
};

} // namespace Engine

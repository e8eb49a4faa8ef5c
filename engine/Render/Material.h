#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Render/ShaderValues.h"

namespace Engine {

/// GLSL for both stages of a draw, or for a compute program: a `.glsl` file of the content folder, or text in place.
class Shader : public Asset {
public:
    /// Its text, with each `#include "name"` replaced by that shader's, once. Throws when one is missing.
    const std::string& Source() const;

    /// What its own text declares with a line `#tag NAME VALUE`, such as the kind of surface that it draws; empty
    /// when it declares nothing of that name. Those of what it includes do not count.
    std::string_view Tag(std::string_view name) const;

    /// Frames without a draw or dispatch after which the device deletes a program made from a shader. It is linked
    /// again when next needed, which costs a millisecond or so.
    static constexpr int UnusedFrames = 120;

    void Validate(Validation& check) const override;

private:
    DESCRIBED(Shader);

    void Expand(std::string& into, std::vector<const Shader*>& included) const;

    std::string file;
    std::string text;
    mutable std::string source;
    mutable std::map<std::string, std::string, std::less<>> tags;
};

enum class BlendMode {
    Opaque,
    Alpha,
    Additive ///< Adds light, and blooms.
};

/// How something is drawn. `Clone` gives a copy to change.
class Material : public Asset {
public:
    Ref<Shader> shader;                  ///< Without one, the standard lit surface, or for quads their plain shader.
    BlendMode blend = BlendMode::Opaque; ///< For meshes; quads bring their own.
    bool doubleSided = false;
    ShaderValues values;
};

} // namespace Engine

#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Reflection/Described.h"
#include "engine/Render/Gl/GlName.h"
#include "engine/Render/ShaderValues.h"

namespace Engine {

class ComputeProgram;
class GlResources;
class Shader;

/// Each is a macro that a shader is compiled with. A software device runs both sides of every branch, so what is
/// optional and costly is left out of the program altogether.
enum class ShaderOptions {
    None = 0,
    ShadowPass = 1,
    SoftShadows = 2,
    Textured = 4,
    Blended = 8,
    Dissolve = 16,
    Snow = 32,
    FogRing = 64,
    Figure = 128,
    InstanceAttributes = 256
};
FLAG_OPERATORS(ShaderOptions);

constexpr ShaderOptions When(bool wanted, ShaderOptions option) {
    return wanted ? option : ShaderOptions::None;
}

/// Where a draw's uniforms come from: the first of these that has a name, else the globals.
struct ValueChain {
    std::array<const ShaderValues*, 3> links{};

    const ShaderValues::Value* Find(ShaderProperty name) const;
    float GetFloat(ShaderProperty name) const;
};

/// A linked shader, which knows its uniforms by name.
class GlProgram {
public:
    struct Stage {
        GLenum kind;
        std::string source;
    };

    /// Throws with the driver's message when a stage does not compile or link.
    explicit GlProgram(const std::vector<Stage>& stages);

    /// Makes it current, with every uniform, texture and buffer that it reads.
    void Use(const ValueChain& values, GlResources& resources) const;

    /// After `Use`: puts a texture of the device's own behind a sampler, if the program has that sampler.
    void BindTexture(ShaderProperty sampler, GLuint texture) const;

private:
    struct Input {
        ShaderProperty name;
        GLenum type;
        GLint slot; ///< A uniform's location, a sampler's or image's unit, or a storage block's binding.
    };

    struct Name {
        Name() = default;
        Name(const Name&) = delete;
        Name& operator=(const Name&) = delete;
        ~Name() { glDeleteProgram(value); }

        GLuint value = glCreateProgram();
    };

    void FindUniforms();
    void FindStorageBlocks();
    static void Feed(const Input& input, const ShaderValues::Value* value, GlResources& resources);

    Name program;
    std::vector<Input> inputs;
};

/// The programs in use. One that fails is logged once, and is null from then on. A software device keeps a megabyte
/// or so for each program, and more for each state it has drawn with, so one that has gone unused for a while is
/// deleted, and linked again when next asked for.
class GlPrograms {
public:
    const GlProgram* Get(const Shader& shader, ShaderOptions options);
    const GlProgram* Get(const ComputeProgram& compute);

    /// Ends a frame.
    void NextFrame();

    /// Deletes the programs that have gone unused for more than that many frames. Gives how many.
    std::size_t DropUnused(int frames);

    /// The programs that are linked.
    int Count() const;

private:
    struct Entry {
        std::unique_ptr<GlProgram> program;
        int lastUsed = 0;
    };

    template <class Key, class Link>
    const GlProgram* Find(std::map<Key, Entry>& programs, const Key& key, Link&& link);

    std::map<std::pair<std::uint64_t, ShaderOptions>, Entry> drawing;
    std::map<std::pair<std::uint64_t, std::string>, Entry> computing;
    int frame = 0;
};

} // namespace Engine

/*
 * Builds device programs from shader source and feeds them their inputs by name. Linking a program
 * lists its active uniforms and storage blocks once, each with the slot it is fed through; `Use`
 * then walks that list and looks each name up in the draw's values and after them in the globals.
 * Programs are cached by shader and variant, and an entry is made even when the build fails, so a
 * broken shader is not built again on every draw. The frame counter marks when each was last asked
 * for, which decides what may be deleted.
 */
#include "engine/Render/Gl/GlProgram.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Log.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Gl/GlResources.h"
#include "engine/Render/Texture.h"

namespace Engine {

namespace {

// Goes in front of everything else, because GLSL wants `#version` before any other code.
constexpr std::string_view Preamble =
    "#version 310 es\n"
    "precision highp float;\n"
    "precision highp int;\n"
    "precision highp sampler2D;\n"
    "precision highp image2D;\n";

constexpr std::pair<ShaderOptions, std::string_view> OptionMacros[] = {
    {ShaderOptions::ShadowPass, "SHADOW_PASS"},
    {ShaderOptions::SoftShadows, "SOFT_SHADOWS"},
    {ShaderOptions::Textured, "TEXTURED"},
    {ShaderOptions::Blended, "BLENDED"},
    {ShaderOptions::Dissolve, "DISSOLVE"},
    {ShaderOptions::Snow, "SNOW"},
    {ShaderOptions::FogRing, "FOG_RING"},
    {ShaderOptions::Figure, "FIGURE"},
    {ShaderOptions::InstanceAttributes, "INSTANCE_ATTRIBUTES"}};

/// Textures are uploaded on unit 0, so samplers start after it.
constexpr GLint FirstSamplerUnit = 1;

using DriverText = std::array<char, 2048>;

// Both stages come from the same source. `VARYING` becomes `out` in one and `in` in the other, so
// a single declaration serves both sides. ShadowPass with Dissolve, for example, puts two defines
// ahead of that source in each stage.
std::vector<GlProgram::Stage> DrawingStages(const Shader& shader, ShaderOptions options) {
    std::string head(Preamble);
    for (const auto& [option, macro] : OptionMacros) {
        if (HasFlag(options, option)) head += fmt::format("#define {}\n", macro);
    }
    return {{GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n" + shader.Source()},
            {GL_FRAGMENT_SHADER, head + "#define FRAGMENT\n#define VARYING in\n" + shader.Source()}};
}

void AttachStage(GLuint program, const GlProgram::Stage& stage) {
    const GLuint shader = glCreateShader(stage.kind);
    const char* const source = stage.source.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    // Attached before the status is known. If this throws, the program's destructor frees the
    // shader as well.
    glAttachShader(program, shader);
    glDeleteShader(shader); // it lives on as long as the program

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) return;
    DriverText message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    throw std::runtime_error(message.data());
}

GLint ResourceProperty(GLuint program, GLenum interface, GLint index, GLenum property) {
    GLint value = 0;
    glGetProgramResourceiv(program, interface, index, 1, &property, 1, nullptr, &value);
    return value;
}

// Visits active resources only: a uniform that the linker found unused is not listed, and so is
// never fed.
template <class Visit>
void ForEachResource(GLuint program, GLenum interface, Visit&& visit) {
    GLint count = 0;
    glGetProgramInterfaceiv(program, interface, GL_ACTIVE_RESOURCES, &count);
    for (GLint index = 0; index < count; ++index) {
        DriverText name{};
        glGetProgramResourceName(program, interface, index, name.size(), nullptr, name.data());
        visit(index, name.data());
    }
}

bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW;
}

// Goes back to unit 0 afterwards, so that a later upload does not replace a texture that a sampler
// reads.
void BindToUnit(GLint unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

// Gives a default `T` when there is no value or it holds another type, so a wrongly typed value
// acts like a missing one.
template <class T>
T ValueOr(const ShaderValues::Value* value) {
    const T* held = std::get_if<T>(value);
    return held ? *held : T();
}

} // namespace

// Earlier links win, and null links are skipped. The result is null when the globals lack the name
// too.
const ShaderValues::Value* ValueChain::Find(ShaderProperty name) const {
    for (const ShaderValues* link : links) {
        if (const ShaderValues::Value* value = link ? link->Find(name) : nullptr) return value;
    }
    return ShaderGlobals().Find(name);
}

float ValueChain::GetFloat(ShaderProperty name) const {
    return ValueOr<Vec4>(Find(name)).x;
}

// A throw in here still deletes the device's program, because the member `program` is complete by
// then.
GlProgram::GlProgram(const std::vector<Stage>& stages) {
    for (const Stage& stage : stages) AttachStage(program.value, stage);
    glLinkProgram(program.value);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.value, GL_LINK_STATUS, &linked);
    if (!linked) {
        DriverText message{};
        glGetProgramInfoLog(program.value, message.size(), nullptr, message.data());
        throw std::runtime_error(message.data());
    }
    FindUniforms();
    FindStorageBlocks();
}

void GlProgram::FindUniforms() {
    GLint nextUnit = FirstSamplerUnit;
    ForEachResource(program.value, GL_UNIFORM, [&](GLint index, const char* name) {
        const GLint location = ResourceProperty(program.value, GL_UNIFORM, index, GL_LOCATION);
        if (location < 0) return; // a member of a block
        Input input{name, static_cast<GLenum>(ResourceProperty(program.value, GL_UNIFORM, index, GL_TYPE)), location};
        // Samplers get units in the order they are listed: the first two get 1 and 2, whatever
        // lies between them. From here on `slot` is the unit, no longer the location.
        if (IsSampler(input.type)) glProgramUniform1i(program.value, location, input.slot = nextUnit++);
        // OpenGL ES does not let a program's image units be set from outside, so the one that the
        // shader's layout chose is read back.
        if (input.type == GL_IMAGE_2D) glGetUniformiv(program.value, location, &input.slot);
        inputs.push_back(input);
    });
}

void GlProgram::FindStorageBlocks() {
    ForEachResource(program.value, GL_SHADER_STORAGE_BLOCK, [&](GLint index, const char* name) {
        const GLint binding = ResourceProperty(program.value, GL_SHADER_STORAGE_BLOCK, index, GL_BUFFER_BINDING);
        inputs.push_back({name, GL_SHADER_STORAGE_BLOCK, binding});
    });
}

// Feeds every input on each call, so nothing is left over from the previous draw with this
// program.
void GlProgram::Use(const ValueChain& values, GlResources& resources) const {
    glUseProgram(program.value);
    for (const Input& input : inputs) Feed(input, values.Find(input.name), resources);
}

// Numbers of all sizes are held as a `Vec4`, of which a smaller uniform takes the first
// components.
void GlProgram::Feed(const Input& input, const ShaderValues::Value* value, GlResources& resources) {
    const Vec4 vector = ValueOr<Vec4>(value);
    switch (input.type) {
    case GL_FLOAT: return glUniform1f(input.slot, vector.x);
    case GL_FLOAT_VEC2: return glUniform2fv(input.slot, 1, &vector.x);
    case GL_FLOAT_VEC3: return glUniform3fv(input.slot, 1, &vector.x);
    case GL_FLOAT_VEC4: return glUniform4fv(input.slot, 1, &vector.x);
    case GL_BOOL:
    case GL_INT: return glUniform1i(input.slot, ToInt(vector.x));
    case GL_FLOAT_MAT4: {
        const Mat4 matrix = ValueOr<Mat4>(value);
        return glUniformMatrix4fv(input.slot, 1, GL_FALSE, &matrix[0].x);
    }
    // The name is fetched before the unit is switched, so an upload that this sets off happens on
    // unit 0.
    case GL_SAMPLER_2D: return BindToUnit(input.slot, resources.TextureName(ValueOr<Ref<Texture>>(value).Get()));
    case GL_IMAGE_2D: {
        // Only a render texture can be an image. Anything else leaves the unit with no texture.
        const auto* image = ValueOr<Ref<Texture>>(value).As<RenderTexture>();
        const GLuint name = image ? resources.TextureName(image) : 0;
        return glBindImageTexture(input.slot, name, 0, GL_FALSE, 0, GL_READ_WRITE, GL_RGBA8);
    }
    case GL_SHADER_STORAGE_BLOCK: {
        const Ref<GpuBuffer> buffer = ValueOr<Ref<GpuBuffer>>(value);
        return glBindBufferBase(GL_SHADER_STORAGE_BUFFER, input.slot, buffer ? resources.BufferName(*buffer) : 0);
    }
    // Shadow samplers end up here: they have a unit, but get their texture from `BindTexture`
    // alone.
    default: return;
    }
}

void GlProgram::BindTexture(ShaderProperty sampler, GLuint texture) const {
    for (const Input& input : inputs) {
        if (input.name == sampler && IsSampler(input.type)) BindToUnit(input.slot, texture);
    }
}

// Links only when the key is new. A link that fails leaves a null program in the entry, which
// later calls return without another try.
template <class Key, class Link>
const GlProgram* GlPrograms::Find(std::map<Key, Entry>& programs, const Key& key, Link&& link) {
    const auto [entry, isNew] = programs.try_emplace(key);
    entry->second.lastUsed = frame;
    if (isNew) link(entry->second.program);
    return entry->second.program.get();
}

const GlProgram* GlPrograms::Get(const Shader& shader, ShaderOptions options) {
    return Find(drawing, std::pair(shader.Serial(), options), [&](std::unique_ptr<GlProgram>& program) {
        // The assignment is not reached when the constructor throws, so the program stays null.
        Guarded(&shader, [&] { program = std::make_unique<GlProgram>(DrawingStages(shader, options)); });
    });
}

// The generated `main` is part of the key, so one source gives a separate program for each kernel
// and group size. A kernel `Fill` with groups of 8 by 8 gets `void main() { Fill(); }` after a
// layout with those two sizes.
const GlProgram* GlPrograms::Get(const ComputeProgram& compute) {
    const std::string entryPoint =
        fmt::format("layout(local_size_x = {}, local_size_y = {}) in;\nvoid main() {{ {}(); }}\n", compute.groupSize.x,
                    compute.groupSize.y, compute.kernel);
    return Find(computing, std::pair(compute.shader.Serial(), entryPoint), [&](std::unique_ptr<GlProgram>& program) {
        Guarded(&compute, [&] {
            // The entry point goes last, since GLSL needs a function declared before it is called.
            const GlProgram::Stage stage{GL_COMPUTE_SHADER,
                                         std::string(Preamble) + compute.shader->Source() + entryPoint};
            program = std::make_unique<GlProgram>(std::vector{stage});
        });
    });
}

void GlPrograms::NextFrame() {
    ++frame;
}

// With `frames` at 60, a program last used in frame 100 survives frame 160 and goes in 161.
// Pointers that `Get` gave out for it are dead after that, so ask again for each draw.
std::size_t GlPrograms::DropUnused(int frames) {
    // One that failed stays, so that it is not logged again.
    const auto unused = [&](const auto& each) { return each.second.program && frame - each.second.lastUsed > frames; };
    return std::erase_if(drawing, unused) + std::erase_if(computing, unused);
}

int GlPrograms::Count() const {
    const auto linked = [](const auto& each) { return each.second.program != nullptr; };
    return static_cast<int>(std::ranges::count_if(drawing, linked) + std::ranges::count_if(computing, linked));
}

} // namespace Engine

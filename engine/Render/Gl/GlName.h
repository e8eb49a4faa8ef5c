#pragma once

#include <cstddef>

#include <GLES3/gl31.h>

namespace Engine {

/// Owns one object of the graphics device.
template <auto Generate, auto Delete>
class GlName {
public:
    GlName() { Generate(1, &name); }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBufferName = GlName<glGenBuffers, glDeleteBuffers>;
using GlTextureName = GlName<glGenTextures, glDeleteTextures>;
using GlFramebufferName = GlName<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbufferName = GlName<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlVertexArrayName = GlName<glGenVertexArrays, glDeleteVertexArrays>;

/// Binds the buffer and replaces all that it holds.
template <class Elements>
void GlUpload(GLenum target, GLuint buffer, const Elements& elements, GLenum usage) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(elements.size() * sizeof(elements[0])), elements.data(), usage);
}

/// Feeds a shader's input from a member of the `Vertex` records in the bound buffer. Bytes arrive as 0 to 1, and ten
/// bits an axis as -1 to 1.
template <class Vertex>
void GlAttribute(GLuint location, int components, GLenum type, std::size_t offset) {
    const void* const start =
        reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr): as GL takes it
    glEnableVertexAttribArray(location);
    const bool normalized = type == GL_UNSIGNED_BYTE || type == GL_INT_2_10_10_10_REV;
    glVertexAttribPointer(location, components, type, normalized, sizeof(Vertex), start);
}

/// Sets how the bound texture is read.
inline void GlSampling(GLint minFilter, GLint magFilter, GLint wrap = GL_CLAMP_TO_EDGE) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

inline void GlSwitch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

} // namespace Engine

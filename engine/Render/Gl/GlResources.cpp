/*
 * Keeps the device's copies of meshes, textures, render targets and buffers, and makes them on
 * demand. Each request goes through the thing's ticket: a missing or outdated copy is filled on
 * the spot, otherwise the existing one is returned. Vertices are packed and colours premultiplied
 * on the way. `DropAbandoned` advances the frame count, by which textures that do not keep their
 * copies are judged unseen, and drops copies whose owners are gone.
 */
#include "engine/Render/Gl/GlResources.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/Core/Device.h"
#include "engine/Core/Log.h"
#include "engine/Render/Compute.h"
#include "engine/Render/Mesh.h"
#include "engine/Render/Texture.h"

namespace Engine {

namespace {

// The enum's value is the index, so the table must keep the enum's order.
GLenum GlFormat(ColorFormat format) {
    constexpr GLenum Formats[] = {GL_RGBA8, GL_RGB565, GL_RGB10_A2};
    return Formats[static_cast<int>(format)];
}

GLenum GlFormat(DepthFormat format) {
    constexpr GLenum Formats[] = {GL_NONE, GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT24, GL_DEPTH24_STENCIL8};
    return Formats[static_cast<int>(format)];
}

/// Premultiplies, so that filtering never bleeds the colour of a clear texel into its neighbours.
void UploadPixels(GLuint name, Picture picture) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100. Alpha
    // 255 leaves a channel as it is, and alpha 0 clears it.
    for (Color32& pixel : picture.pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = (*channel * pixel.a + 127) / 255;
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, picture.size.x, picture.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
}

/// One byte a pixel, which the device hands out as white of that alpha, premultiplied.
void UploadAlpha(GLuint name, Vec2Int size, std::span<const std::uint8_t> alpha) {
    glBindTexture(GL_TEXTURE_2D, name);
    // Rows are packed without padding. At the default alignment of 4, a picture 5 wide would be
    // read as 8 bytes a row.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, alpha.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    // Green, blue and alpha all read the red channel, so a stored 128 is sampled as 128 in all
    // four.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void UploadAlpha(GLuint name, const Picture& picture) {
    std::vector<std::uint8_t> alpha(picture.pixels.size());
    std::ranges::transform(picture.pixels, alpha.begin(), &Color32::a);
    UploadAlpha(name, picture.size, alpha);
}

/// A vertex as the device keeps it, in a quarter less room than the mesh's own: the normal in ten bits an axis, which
/// light cannot tell from floats, and of the second coordinates only the first, the one that shaders read.
struct DeviceVertex {
    Vec3 position;
    std::uint32_t normal = 0;
    Color32 color;
    Vec2 uv;
    float uv2 = 0;
    std::uint16_t bone = 0;
};

// Each axis becomes a signed ten-bit number, x in the lowest bits: 1 is stored as 511 and -1 as
// 513, which is -511 in two's complement. Without the clamp, 1.01 would become 516 and be read as
// -508.
std::uint32_t PackedNormal(const Vec3& normal) {
    const auto axis = [](float value) {
        return static_cast<std::uint32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 511)) & 0x3ffu;
    };
    return axis(normal.x) | axis(normal.y) << 10 | axis(normal.z) << 20;
}

std::vector<DeviceVertex> ForDevice(const std::vector<MeshVertex>& vertices) {
    std::vector<DeviceVertex> packed(vertices.size());
    std::ranges::transform(vertices, packed.begin(), [](const MeshVertex& vertex) {
        return DeviceVertex{vertex.position, PackedNormal(vertex.normal), vertex.color, vertex.uv, vertex.uv2.x,
                            vertex.bone};
    });
    return packed;
}

// Prefers the texture's alpha bytes and asks for its pixels only when there are none. If that
// yields no pixels either, a picture of one pixel is uploaded, so the name still has an image.
void UploadTexture(GLuint name, const Texture& texture) {
    const std::span<const std::uint8_t> alpha = texture.AlphaForDevice();
    Picture picture;
    if (alpha.empty()) Guarded(&texture, [&] { picture = texture.PixelsForDevice(); });
    // A large drawing's surface is freed by now; handed back, its megabytes are not held beside the device's copy.
    if (!texture.KeepsOnDevice()) Device::ReturnFreedMemory();
    if (!alpha.empty()) {
        UploadAlpha(name, texture.Size(), alpha);
    } else if (picture.pixels.empty()) {
        UploadPixels(name, Picture({1, 1}));
    } else if (texture.Channels() == TextureChannels::Alpha) {
        UploadAlpha(name, picture);
    } else {
        UploadPixels(name, std::move(picture));
    }

    // Magnifying has no mipmapped modes, so the plain filter serves there and only minifying uses
    // the smaller levels.
    const bool mipmapped = texture.Filter() == TextureFilter::Mipmapped;
    const GLint filter = texture.Filter() == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
    GlSampling(mipmapped ? GL_LINEAR_MIPMAP_NEAREST : filter, filter, texture.Repeats() ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

} // namespace

// Needs a current context. With the white texel made here, a draw without a texture can use the
// same shader as one with.
GlResources::GlResources() {
    UploadPixels(white, Picture({1, 1}, Color::White()));
    GlSampling(GL_NEAREST, GL_NEAREST);
}

void GlResources::BindMesh(const Mesh& mesh) {
    const auto upload = [&](std::optional<MeshCopy>& copy) {
        // The layout is bound first because it records the index buffer and the attributes.
        // `emplace` also deletes the names of an outdated copy.
        glBindVertexArray(copy.emplace().layout);
        GlUpload(GL_ARRAY_BUFFER, copy->vertices, ForDevice(mesh.Data().vertices), GL_STATIC_DRAW);
        GlUpload(GL_ELEMENT_ARRAY_BUFFER, copy->indices, mesh.Data().indices, GL_STATIC_DRAW);
        GlAttribute<DeviceVertex>(0, 3, GL_FLOAT, offsetof(DeviceVertex, position));
        // Four components, because the packed type allows no other count; the top two bits stay
        // zero.
        GlAttribute<DeviceVertex>(1, 4, GL_INT_2_10_10_10_REV, offsetof(DeviceVertex, normal));
        GlAttribute<DeviceVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(DeviceVertex, color));
        GlAttribute<DeviceVertex>(3, 2, GL_FLOAT, offsetof(DeviceVertex, uv));
        GlAttribute<DeviceVertex>(4, 1, GL_UNSIGNED_SHORT, offsetof(DeviceVertex, bone));
        GlAttribute<DeviceVertex>(5, 1, GL_FLOAT, offsetof(DeviceVertex, uv2));
        mesh.OnUploaded();
    };
    // Needed when the copy was up to date, as nothing has been bound then.
    glBindVertexArray(meshes.Get(mesh.Ticket(), upload).layout);
}

GLuint GlResources::TextureName(const Texture* texture) {
    if (!texture) return white;
    // A render texture is drawn by the device itself, so its name comes from its target and it
    // never enters `textures`.
    if (const auto* target = dynamic_cast<const RenderTexture*>(texture)) return TargetOf(*target).TextureName();
    // Renewed at each request, so the count of unseen frames starts from the last use.
    if (!texture->KeepsOnDevice()) released[texture->Ticket().Version().get()] = {texture->Ticket().Version(), frame};
    const auto upload = [&](auto& copy) {
        UploadTexture(copy.emplace(), *texture);
        // And the picture, once the device has the pixels.
        if (!texture->KeepsOnDevice()) Device::ReturnFreedMemory();
    };
    return textures.Get(texture->Ticket(), upload, frame);
}

// A new ticket version builds a new target, and what was drawn in the old one is lost.
GlTarget& GlResources::TargetOf(const RenderTexture& texture) {
    return targets.Get(texture.Ticket(), [&](auto& copy) {
        copy.emplace(texture.Size(), GlFormat(texture.GetColorFormat()), GlFormat(texture.GetDepthFormat()));
    });
}

// A new ticket version uploads the buffer's own bytes again, over whatever the device had written.
// The copy binding point leaves vertex layouts alone.
GLuint GlResources::BufferName(const GpuBuffer& buffer) {
    return buffers.Get(buffer.Ticket(), [&](auto& copy) {
        GlUpload(GL_COPY_WRITE_BUFFER, copy.emplace(), buffer.Bytes(), GL_DYNAMIC_DRAW);
    });
}

void GlResources::Write(const GpuBuffer& buffer, std::size_t offset, std::span<const std::byte> source) {
    glBindBuffer(GL_COPY_WRITE_BUFFER, BufferName(buffer));
    glBufferSubData(GL_COPY_WRITE_BUFFER, static_cast<GLintptr>(offset), std::ssize(source), source.data());
}

// Mapping waits for the device to finish with the buffer. If it fails, as it does for an empty
// range, `target` is left unchanged.
void GlResources::Read(const GpuBuffer& buffer, std::size_t offset, std::span<std::byte> target) {
    glBindBuffer(GL_COPY_READ_BUFFER, BufferName(buffer));
    const auto start = static_cast<GLintptr>(offset);
    if (const void* mapped = glMapBufferRange(GL_COPY_READ_BUFFER, start, std::ssize(target), GL_MAP_READ_BIT)) {
        std::memcpy(target.data(), mapped, target.size());
        glUnmapBuffer(GL_COPY_READ_BUFFER);
    }
}

void GlResources::Copy(const GpuBuffer& source, std::size_t length, const GpuBuffer& target, std::size_t offset) {
    // An upload of `target` below touches only the write binding, so this one holds. A length of
    // 16 at offset 32 puts bytes 0 to 15 at 32 to 47.
    glBindBuffer(GL_COPY_READ_BUFFER, BufferName(source));
    glBindBuffer(GL_COPY_WRITE_BUFFER, BufferName(target));
    glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, 0, static_cast<GLintptr>(offset),
                        static_cast<GLsizeiptr>(length));
}

void GlResources::DropAbandoned() {
    ++frame;
    meshes.DropAbandoned();
    buffers.DropAbandoned();
    // A picture is megabytes, which the allocator would otherwise keep for whatever is asked for next.
    if (DropUnseen() + textures.DropAbandoned() + targets.DropAbandoned() > 0) Device::ReturnFreedMemory();
}

std::size_t GlResources::DropUnseen() {
    std::size_t dropped = 0;
    std::erase_if(released, [&](const auto& each) {
        const Seen& seen = each.second;
        // Only the record goes here; the copy itself is dropped, and counted, by
        // `textures.DropAbandoned`.
        if (seen.ticket.expired()) return true;
        if (frame - seen.frame < Texture::UnseenFrames) return false;
        // The texture still exists, so its next use uploads it afresh and records it again.
        textures.Drop(each.first);
        ++dropped;
        return true;
    });
    return dropped;
}

} // namespace Engine

#pragma once

#include <memory>
#include <span>
#include <unordered_map>

#include "engine/Render/Gl/GlTarget.h"
#include "engine/Render/GpuTicket.h"

namespace Engine {

class GpuBuffer;
class Mesh;
class RenderTexture;
class Texture;

/// The device's copies of one kind of thing, by their tickets.
template <class Copy>
class GlCopies {
public:
    /// `fill` gets the empty place of a copy that is missing or out of date. `frame` is the one that uses it.
    template <class Fill>
    Copy& Get(const GpuTicket& ticket, Fill&& fill, int frame = 0) {
        Entry& entry = entries[ticket.Version().get()];
        if (entry.version != *ticket.Version()) {
            entry.ticket = ticket.Version();
            fill(entry.copy);
            entry.version = *ticket.Version();
        }
        entry.lastUsed = frame;
        return *entry.copy;
    }

    /// Gives how many it dropped.
    std::size_t DropAbandoned() {
        return std::erase_if(entries, [](const auto& each) { return each.second.ticket.expired(); });
    }

    void Drop(const std::uint32_t* ticket) { entries.erase(ticket); }

    /// Drops those that no frame since `frame` has used. Gives how many.
    std::size_t DropUnusedSince(int frame) {
        return std::erase_if(entries, [&](const auto& each) { return each.second.lastUsed < frame; });
    }

    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        std::weak_ptr<std::uint32_t> ticket; ///< Also keeps the key's address from being used again.
        std::uint32_t version = 0;
        int lastUsed = 0;
        std::optional<Copy> copy;
    };

    std::unordered_map<const std::uint32_t*, Entry> entries;
};

/// Meshes, textures and buffers on the device. Each is uploaded when it is first asked for.
class GlResources {
public:
    GlResources();

    void BindMesh(const Mesh& mesh);

    /// White for none. May change what is bound to the active texture unit.
    GLuint TextureName(const Texture* texture);

    GlTarget& TargetOf(const RenderTexture& texture);

    GLuint BufferName(const GpuBuffer& buffer);
    void Write(const GpuBuffer& buffer, std::size_t offset, std::span<const std::byte> source);
    void Read(const GpuBuffer& buffer, std::size_t offset, std::span<std::byte> target);

    /// Copies the first bytes of `source`.
    void Copy(const GpuBuffer& source, std::size_t length, const GpuBuffer& target, std::size_t offset);

    /// Also drops the copies of textures that do not keep them and have gone unseen for `Texture::UnseenFrames`.
    void DropAbandoned();

    /// Drops the copies of the textures that the frame drawn last did not use. Gives how many.
    std::size_t DropTexturesUnusedLastFrame() { return textures.DropUnusedSince(frame); }

    int TextureCount() const { return static_cast<int>(textures.Count()); }

private:
    struct Seen {
        std::weak_ptr<std::uint32_t> ticket;
        int frame = 0;
    };

    /// Gives how many it dropped.
    std::size_t DropUnseen();

    struct MeshCopy {
        GlVertexArrayName layout;
        GlBufferName vertices;
        GlBufferName indices;
    };

    GlCopies<MeshCopy> meshes;
    GlCopies<GlTextureName> textures;
    GlCopies<GlTarget> targets;
    GlCopies<GlBufferName> buffers;
    GlTextureName white;
    std::unordered_map<const std::uint32_t*, Seen> released; ///< Textures that do not keep their copies.
    int frame = 0;
};

} // namespace Engine

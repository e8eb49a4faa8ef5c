#pragma once

#include <cstdint>
#include <vector>

#include "engine/Content/Asset.h"
#include "engine/Math/Shapes.h"
#include "engine/Render/Color32.h"
#include "engine/Render/GpuTicket.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal = Axis::Up;
    Color32 color{255, 255, 255, 0}; ///< sRGB. Alpha is glow: at 255 the vertex shines by itself, and blooms.
    Vec2 uv;
    Vec2 uv2;
    std::uint16_t bone = 0;
};

/// Triangles. One faces the side that `Cross(b - a, c - a)` points to.
struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;

    /// Adds `other` as `matrix` places it.
    void Append(const MeshData& other, const Mat4& matrix = {});
};

/// A shape to draw. Code makes one with `New<Mesh>(data)`; an asset that describes a shape derives from it, and gives
/// its data in `Build`.
class Mesh : public Asset {
public:
    Mesh() = default;
    explicit Mesh(MeshData meshData) { SetData(std::move(meshData)); }

    const MeshData& Data() const;

    /// Throws when the indices are not whole triangles of the vertices.
    void SetData(MeshData meshData);

    const Bounds& LocalBounds() const;
    const GpuTicket& Ticket() const { return ticket; }

protected:
    /// Runs once, when the data is first needed, unless it has been set.
    virtual MeshData Build() const { return {}; }

private:
    void Store(MeshData meshData) const;

    mutable MeshData data;
    mutable Bounds bounds;
    mutable bool built = false;
    GpuTicket ticket;
};

} // namespace Engine

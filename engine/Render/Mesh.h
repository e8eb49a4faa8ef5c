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
    std::size_t IndexCount() const;
    const GpuTicket& Ticket() const { return ticket; }

    /// For a shape that only the device draws: once it has its copy, `Data` is empty, but the bounds and the count of
    /// indices stay. Nothing can be drawn from it on another device.
    void KeepOnDeviceOnly() { deviceOnly = true; }
    /// The device has its copy.
    void OnUploaded() const;

protected:
    /// Runs once, when the data is first needed, unless it has been set.
    virtual MeshData Build() const { return {}; }

private:
    void Store(MeshData meshData) const;

    mutable MeshData data;
    mutable Bounds bounds;
    mutable std::size_t indexCount = 0;
    mutable bool built = false;
    bool deviceOnly = false;
    GpuTicket ticket;
};

} // namespace Engine

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Render/GpuTicket.h"
#include "engine/Render/Material.h"

namespace Engine {

enum class GpuBufferKind {
    Structured,
    Append,           ///< Its block begins with `uint count`, which a kernel raises with `atomicAdd`.
    IndirectArguments ///< Five words: index count, instance count, first index, base vertex, 0.
};

/// An array on the graphics device. A shader reads it as the storage block that has its value's name.
/// With no device it is only memory, which no kernel changes.
class GpuBuffer : public Object {
public:
    GpuBuffer(int elementCount, int elementBytes, GpuBufferKind bufferKind = GpuBufferKind::Structured);

    int Count() const { return count; }
    int Stride() const { return stride; }
    GpuBufferKind Kind() const { return kind; }

    /// Throws when the elements do not fit.
    template <class T>
    void SetData(const std::vector<T>& elements, int firstElement = 0) {
        Write(OffsetOf(firstElement), std::as_bytes(std::span(elements)));
    }

    /// Waits for the device: for tools and tests.
    template <class T>
    std::vector<T> GetData() const {
        std::vector<T> elements((bytes.size() - HeaderBytes()) / sizeof(T));
        Read(HeaderBytes(), std::as_writable_bytes(std::span(elements)));
        return elements;
    }

    /// The counter of an append buffer. Both throw for any other kind.
    void SetCounter(std::uint32_t value);
    void CopyCounterTo(GpuBuffer& target, int byteOffset) const;

    /// All that was written from this side, the counter included.
    std::span<const std::byte> Bytes() const { return bytes; }
    const GpuTicket& Ticket() const { return ticket; }

private:
    std::size_t HeaderBytes() const { return kind == GpuBufferKind::Append ? sizeof(std::uint32_t) : 0; }
    std::size_t OffsetOf(int element) const;
    void Write(std::size_t offset, std::span<const std::byte> source);
    void Read(std::size_t offset, std::span<std::byte> target) const;

    int count;
    int stride;
    GpuBufferKind kind;
    std::vector<std::byte> bytes;
    GpuTicket ticket;
};

/// A kernel with its values. `Clone` gives a copy to change.
class ComputeProgram : public Asset {
public:
    /// Runs the kernel now, if there is a device, and then tells `Graphics::OnDispatch`.
    void Dispatch(int groupsX, int groupsY = 1);

    Ref<Shader> shader;
    std::string kernel = "CSMain"; ///< The function of the shader that each thread runs.
    Vec2Int groupSize{64, 1};      ///< Threads to a group; 128 in all is what every device can do.
    ShaderValues values;           ///< A render texture is bound to an `image2D` of format rgba8.
};

} // namespace Engine

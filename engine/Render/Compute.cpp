/*
 * Keeps each buffer's bytes in memory and, while a GlDevice exists, repeats writes and counter
 * copies on it. Read then asks the device, since Dispatch brings no results back into memory.
 * Offsets count from the start of the header, which lies before the elements. Dispatch also tells
 * the listeners of Graphics, with or without a device.
 */
#include "engine/Render/Compute.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Core/Service.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Gl/GlDevice.h"
#include "engine/Render/Graphics.h"

namespace Engine {

ENGINE_TYPE(ComputeProgram, Asset) {
    FIELD(shader).Required();
    FIELD(kernel);
    FIELD(groupSize);
    FIELD(values);
}

namespace {

void RequireInside(std::size_t offset, std::size_t length, std::size_t size) {
    // Subtracting avoids a sum that could overflow: with size 16 and offset 12, a length of 8
    // exceeds the 4 left and throws.
    if (offset > size || length > size - offset) throw std::out_of_range("the data does not fit into the buffer");
}

void RequireCounter(const GpuBuffer& buffer) {
    if (buffer.Kind() != GpuBufferKind::Append) throw std::logic_error("only an append buffer has a counter");
}

} // namespace

GpuBuffer::GpuBuffer(int elementCount, int elementBytes, GpuBufferKind bufferKind)
    : count(elementCount), stride(elementBytes), kind(bufferKind) {
    if (count <= 0 || stride <= 0) throw std::invalid_argument("a buffer cannot be empty");
    // Widened before multiplying, as 50,000,000 elements of 64 bytes exceed an int.
    bytes.resize(HeaderBytes() + static_cast<std::size_t>(count) * stride);
}

void GpuBuffer::SetCounter(std::uint32_t value) {
    RequireCounter(*this);
    Write(0, std::as_bytes(std::span(&value, 1)));
}

void GpuBuffer::CopyCounterTo(GpuBuffer& target, int byteOffset) const {
    RequireCounter(*this);
    // The offset counts from the target's very start, header included. A negative one becomes huge
    // as a size_t and is refused.
    RequireInside(byteOffset, HeaderBytes(), target.bytes.size());
    std::copy_n(bytes.begin(), HeaderBytes(), target.bytes.begin() + byteOffset);
    if (auto* device = ExistingService<GlDevice>()) device->Resources().Copy(*this, HeaderBytes(), target, byteOffset);
}

std::size_t GpuBuffer::OffsetOf(int element) const {
    if (element < 0) throw std::out_of_range("a buffer has no element before its first");
    return HeaderBytes() + static_cast<std::size_t>(element) * stride;
}

void GpuBuffer::Write(std::size_t offset, std::span<const std::byte> source) {
    // Checked before either copy changes, so a refused write leaves both as they were.
    RequireInside(offset, source.size(), bytes.size());
    std::ranges::copy(source, bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    if (auto* device = ExistingService<GlDevice>()) device->Resources().Write(*this, offset, source);
}

void GpuBuffer::Read(std::size_t offset, std::span<std::byte> target) const {
    if (auto* device = ExistingService<GlDevice>()) return device->Resources().Read(*this, offset, target);
    std::ranges::copy(std::span(bytes).subspan(offset, target.size()), target.begin());
}

void ComputeProgram::Dispatch(int groupsX, int groupsY) {
    // With no groups to run, the listeners are not told either.
    if (groupsX <= 0 || groupsY <= 0) return;
    if (auto* device = ExistingService<GlDevice>()) device->Dispatch(*this, {groupsX, groupsY});
    Graphics::OnDispatch().Invoke(*this, {groupsX, groupsY});
}

} // namespace Engine

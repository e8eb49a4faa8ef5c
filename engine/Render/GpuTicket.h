#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

/// What ties something in memory to its copy on the graphics device, if there is a device. The copy is made when it is
/// first used, made again after `Invalidate`, and dropped once the ticket is gone.
class GpuTicket {
public:
    GpuTicket() = default;
    GpuTicket(const GpuTicket&) = delete;
    GpuTicket& operator=(const GpuTicket&) = delete;

    void Invalidate() { ++*version; }

    const std::shared_ptr<std::uint32_t>& Version() const { return version; }

private:
    std::shared_ptr<std::uint32_t> version = std::make_shared<std::uint32_t>(1);
};

} // namespace Engine

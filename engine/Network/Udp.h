#pragma once

#include <chrono>
#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace Engine::Udp {

using Datagram = std::vector<std::uint8_t>;

/// Sends one datagram and takes the first that comes back from that very address and port, on a thread of its own.
/// The future throws `std::runtime_error` when there is no answer; dropping it, or quitting, waits for nothing.
std::future<Datagram> Ask(std::string host, int port, Datagram request, std::chrono::milliseconds timeout);

} // namespace Engine::Udp

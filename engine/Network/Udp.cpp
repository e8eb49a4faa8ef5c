/*
 * Runs one UDP question and answer on a detached thread. `Ask` packs its arguments into a task and
 * hands back the future; the thread resolves the host, connects, sends, waits and receives.
 * Whatever fails on that thread is thrown there and reaches the caller through the future.
 */
#include "engine/Network/Udp.h"

#include <memory>
#include <stdexcept>
#include <system_error>
#include <thread>

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Engine::Udp {
namespace {

constexpr std::size_t LargestDatagram = 65'536;

using Addresses = std::unique_ptr<addrinfo, decltype(&freeaddrinfo)>;

Addresses Resolve(const std::string& host, int port) {
    const addrinfo wanted{.ai_socktype = SOCK_DGRAM};
    addrinfo* found = nullptr;
    if (const int error = getaddrinfo(host.c_str(), std::to_string(port).c_str(), &wanted, &found)) {
        throw std::runtime_error(host + ": " + gai_strerror(error));
    }
    return {found, &freeaddrinfo};
}

template <class Result>
Result Checked(Result result, const std::string& host) {
    // `std::system_error` is a `std::runtime_error`, which keeps the promise made for `Ask`.
    if (result < 0) throw std::system_error(errno, std::generic_category(), host);
    return result;
}

Datagram Exchange(const std::string& host, int port, const Datagram& request, std::chrono::milliseconds timeout) {
    const Addresses address = Resolve(host, port);
    // `Checked` throws before `own` exists, so only a descriptor that was really opened gets
    // closed, on success and on later failures alike.
    const struct Socket {
        int descriptor;
        ~Socket() { close(descriptor); }
    } own{Checked(socket(address->ai_family, SOCK_DGRAM | SOCK_CLOEXEC, 0), host)};

    // Once it is connected, the system drops what anybody else sends to it.
    Checked(connect(own.descriptor, address->ai_addr, address->ai_addrlen), host);
    Checked(send(own.descriptor, request.data(), request.size(), 0), host);

    pollfd readable{.fd = own.descriptor, .events = POLLIN};
    // Only the wait for the answer is timed; resolving the name comes on top.
    if (Checked(poll(&readable, 1, static_cast<int>(timeout.count())), host) == 0) {
        throw std::runtime_error(host + ": no answer in time");
    }
    Datagram answer(LargestDatagram);
    // `poll` can report a datagram that is then discarded for a bad checksum. Without
    // `MSG_DONTWAIT` this would block past the timeout.
    answer.resize(Checked(recv(own.descriptor, answer.data(), answer.size(), MSG_DONTWAIT), host));
    return answer;
}

} // namespace

std::future<Datagram> Ask(std::string host, int port, Datagram request, std::chrono::milliseconds timeout) {
    std::packaged_task<Datagram()> task([host = std::move(host), port, request = std::move(request), timeout] {
        return Exchange(host, port, request, timeout);
    });
    // Must be taken before the task is moved away. Unlike a future from `std::async`, this one
    // does not block when dropped.
    std::future<Datagram> answer = task.get_future();
    // Resolving a name cannot be interrupted, so the thread owns all that it touches and nobody joins it.
    std::thread(std::move(task)).detach();
    return answer;
}

} // namespace Engine::Udp

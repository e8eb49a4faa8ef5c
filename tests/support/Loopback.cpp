/*
 * Plays the remote end of a network connection for tests, on the loopback interface and with a
 * single background thread. The constructor opens the socket and starts the thread, which waits
 * for input and serves one datagram or connection at a time. The answer callback runs on that
 * thread, and when it returns nothing the client gets no reply.
 */
#include "tests/support/Loopback.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Testing {
namespace {

bool IsWholeHttpRequest(const std::string& request) {
    constexpr std::string_view LengthHeader = "Content-Length: ";
    const std::size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const std::size_t length = request.find(LengthHeader);
    // Without a length header the search yields the largest value, so the request ends with its
    // head. With the head ending at 60 and a length of 10, it is whole from 74 bytes on.
    return length > headEnd || request.size() >= headEnd + 4 + std::stoul(request.substr(length + LengthHeader.size()));
}

} // namespace

LoopbackServer::LoopbackServer(Protocol spoken, Answer given) : protocol(spoken), answer(std::move(given)) {
    // Keeps clients that heed proxy settings from sending these requests to a proxy.
    setenv("no_proxy", "127.0.0.1", 1);
    const bool http = protocol == Protocol::Http;
    listener = socket(AF_INET, http ? SOCK_STREAM : SOCK_DGRAM, 0);
    // No port is given, so the system picks a free one, and `getsockname` reads it back below.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || getsockname(listener, generic, &size) != 0 ||
        (http && listen(listener, 8) != 0)) {
        throw std::runtime_error("cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this, http] {
        while (AwaitInput(listener)) http ? ServeConnection() : ServeDatagram();
    });
}

LoopbackServer::~LoopbackServer() {
    stopping = true;
    // The thread must have ended before the socket is closed, as it still polls it until then.
    thread.join();
    close(listener);
}

bool LoopbackServer::AwaitInput(int descriptor) const {
    pollfd readable{.fd = descriptor, .events = POLLIN};
    while (!stopping) {
        // The wait is cut into pieces of 5 ms, so that a stop is noticed soon even when no input
        // comes.
        if (poll(&readable, 1, 5) > 0) return true;
    }
    return false;
}

void LoopbackServer::ServeDatagram() {
    std::array<char, 2048> buffer;
    sockaddr_in client{};
    socklen_t size = sizeof client;
    auto* generic = reinterpret_cast<sockaddr*>(&client);
    const ssize_t count = recvfrom(listener, buffer.data(), buffer.size(), 0, generic, &size);
    if (count < 0) return;
    ++requests;
    const std::optional<std::string> reply = answer(std::string(buffer.data(), count));
    if (!reply) return;
    // Over plain UDP the reply leaves from the port that was asked; otherwise a new socket gives
    // it another port. The duplicate lets both cases be closed alike.
    const int sender = protocol == Protocol::Udp ? dup(listener) : socket(AF_INET, SOCK_DGRAM, 0);
    sendto(sender, reply->data(), reply->size(), 0, generic, size);
    close(sender);
}

void LoopbackServer::ServeConnection() {
    const int connection = accept(listener, nullptr, nullptr);
    std::string request;
    std::array<char, 4096> buffer;
    // Without an answer it reads on, until the client hangs up.
    for (ssize_t count; AwaitInput(connection) && (count = read(connection, buffer.data(), buffer.size())) > 0;) {
        if (!IsWholeHttpRequest(request.append(buffer.data(), count))) continue;
        ++requests;
        if (const std::optional<std::string> body = answer(request)) {
            const std::string reply =
                fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}", body->size(), *body);
            // The flag keeps a client that has already hung up from ending the whole test process
            // with a signal.
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            break;
        }
    }
    close(connection);
}

} // namespace Testing

#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace Testing {

/// A server on a free port of this machine, on a thread of its own. It stays silent where `answer` gives nothing.
class LoopbackServer {
public:
    enum class Protocol {
        Udp,
        UdpFromAnotherPort, ///< Answers as a forger would.
        Http                ///< `answer` gets the whole request, and gives the body of a "200 OK".
    };
    using Answer = std::function<std::optional<std::string>(const std::string& request)>;

    LoopbackServer(Protocol protocol, Answer answer);
    ~LoopbackServer();

    int Port() const { return port; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port) + "/"; }
    int Requests() const { return requests; }

private:
    bool AwaitInput(int descriptor) const;
    void ServeDatagram();
    void ServeConnection();

    Protocol protocol;
    Answer answer;
    int listener = -1;
    int port = 0;
    std::atomic<int> requests = 0;
    std::atomic<bool> stopping = false;
    std::thread thread;
};

} // namespace Testing

#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct HttpRequest {
    std::string url;                  ///< Only http and https are spoken.
    std::optional<std::string> body;  ///< With one it is a POST, otherwise a GET.
    std::vector<std::string> headers; ///< Each as "Name: value".
    std::chrono::milliseconds timeout{30'000};
    std::size_t maxResponseBytes = 16 << 20;
};

struct HttpResponse {
    enum class Outcome { Answered, TimedOut, Failed };

    Outcome outcome = Outcome::Failed;
    int status = 0; ///< An answer counts as one whatever its status.
    std::string body;
    std::string error; ///< Why there was no answer.
};

/// One request under way. It never waits, and moves on only while it is polled. Dropping it abandons the request.
class HttpTransfer {
public:
    explicit HttpTransfer(const HttpRequest& request);
    ~HttpTransfer();

    /// Null until the request has ended.
    const HttpResponse* Poll();

private:
    class Connection;

    std::unique_ptr<Connection> connection;
    std::optional<HttpResponse> response;
};

} // namespace Engine

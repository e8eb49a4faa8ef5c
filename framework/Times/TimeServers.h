#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "framework/Times/TimeUtils.h"

namespace Velmora::inline Times {

/// "2025-01-15 12:00:00", for the log.
std::string TimeToText(DateTime time);

/// A question under way, asked once a frame until it gives a time: `InvalidDateTime` for a failure, which it has
/// logged. It throws when the question was broken off.
using TimeQuery = std::function<std::optional<DateTime>()>;

/// One source of the time.
class ITimeServer {
public:
    static constexpr std::chrono::milliseconds Timeout{3000};

    virtual ~ITimeServer() = default;

    virtual const std::string& Url() const = 0;
    virtual TimeQuery GetTimeAsync() const = 0;
};

/// An SNTP server. No allowance is made for the time that its answer travels.
class NtpTimeServer final : public ITimeServer {
public:
    static constexpr int StandardPort = 123;

    explicit NtpTimeServer(std::string hostName, int udpPort = StandardPort)
        : host(std::move(hostName)), port(udpPort) {}

    const std::string& Url() const override { return host; }
    TimeQuery GetTimeAsync() const override;

private:
    std::string host;
    int port;
};

/// An HTTP endpoint that answers `{"t": "1736942400.5"}`: seconds since 1970, as a string.
class AdhocTimeServer final : public ITimeServer {
public:
    explicit AdhocTimeServer(std::string address) : url(std::move(address)) {}

    const std::string& Url() const override { return url; }
    TimeQuery GetTimeAsync() const override;

private:
    std::string url;
};

} // namespace Velmora::inline Times

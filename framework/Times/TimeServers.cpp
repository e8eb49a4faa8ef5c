/*
 * Builds the time queries that a caller polls: an SNTP request over UDP, and an HTTP request for a
 * small JSON document. `GetTimeAsync` starts the request and returns a closure that holds it and
 * gives nullopt until the answer is there. A reader then checks the answer and either converts it
 * or throws. `TimeOrInvalid` turns that throw into `InvalidDateTime`, so a bad answer reaches the
 * poller as an ordinary result.
 */
#include "framework/Times/TimeServers.h"

#include <stdexcept>

#include "engine/Network/Json.h"
#include "engine/Network/Udp.h"
#include "engine/Text/Parse.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Utils/WebRequest.h"

namespace Velmora::inline Times {
namespace {

constexpr std::size_t SntpPacketBytes = 48;
constexpr std::uint8_t SntpVersion3Client = 0x1B;
constexpr std::uint8_t SntpModeMask = 0x07;
constexpr std::uint8_t SntpServerMode = 4;
constexpr std::size_t SntpStratumAt = 1;
constexpr std::size_t SntpTransmitTimeAt = 40;
constexpr DateTime SntpEpoch = std::chrono::sys_days{std::chrono::year{1900} / 1 / 1};

// The first moment whose year needs five digits. An HTTP answer must lie before it.
constexpr DateTime EndOfCalendar = std::chrono::sys_days{std::chrono::year{10'000} / 1 / 1};
constexpr std::size_t LongestTimeDocument = 64 << 10;

// Most significant byte first: 00 00 01 02 gives 258. The caller must have checked the length. The
// 64-bit result leaves room for the multiplication by 1000 in `ReadSntpAnswer`.
std::uint64_t BigEndian32(const Udp::Datagram& bytes, std::size_t at) {
    std::uint64_t number = 0;
    for (std::size_t index = at; index < at + 4; ++index) number = number << 8 | bytes[index];
    return number;
}

DateTime ReadSntpAnswer(const Udp::Datagram& answer) {
    if (answer.size() < SntpPacketBytes) throw std::runtime_error("The answer is too short");
    const std::uint64_t seconds = BigEndian32(answer, SntpTransmitTimeAt);
    const std::uint64_t fraction = BigEndian32(answer, SntpTransmitTimeAt + 4);
    // The low three bits of the first byte are the mode. Stratum 0 marks a message that carries no
    // usable time, and an all-zero transmit time would otherwise be read as the year 1900.
    if ((answer[0] & SntpModeMask) != SntpServerMode || answer[SntpStratumAt] == 0 || (seconds | fraction) == 0) {
        throw std::runtime_error("The answer is not a server's time");
    }
    // The fraction counts 1/2^32 of a second: 0x80000000 gives 2147483648 * 1000 >> 32 = 500 ms.
    const DateTime result = SntpEpoch + std::chrono::milliseconds(seconds * 1000 + (fraction * 1000 >> 32));
    Nestrel::LogFormat("[NtpTime] {0}", TimeToText(result));
    return result;
}

DateTime ReadHttpAnswer(const HttpResponse& response) {
    if (response.outcome != HttpResponse::Outcome::Answered) throw std::runtime_error(response.error);
    Nestrel::Log("[NtpTime] " + response.body);
    const Json document = Json::Parse(response.body);
    const Json* member = document.Find("t");
    if (!member) throw std::runtime_error("Invalid response");

    const std::string* text = member->TryGet<std::string>();
    const std::optional<double> seconds = text ? TryParse<double>(*text) : std::nullopt;
    // A NaN fails both comparisons, so it is refused together with text that is not a number.
    const bool onTheCalendar = seconds && *seconds >= TimeUtils::DateTimeToSeconds(TimeUtils::InvalidDateTime) &&
                               *seconds < TimeUtils::DateTimeToSeconds(EndOfCalendar);
    if (!onTheCalendar) throw std::runtime_error("Invalid time");
    return TimeUtils::SecondsToDateTime(*seconds);
}

// Exceptions that do not derive from `std::runtime_error` pass through to the poller.
DateTime TimeOrInvalid(const std::function<DateTime()>& read) {
    try {
        return read();
    } catch (const std::runtime_error& error) {
        Nestrel::LogErrorFormat("[NtpTime] {0}", error.what());
        return TimeUtils::InvalidDateTime;
    }
}

} // namespace

std::string TimeToText(DateTime time) {
    // Rounds towards the past, so that the clock part is not negative before 1970: an hour before
    // the epoch reads 1969-12-31 23:00:00.
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(time - day);
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", int(date.year()), unsigned(date.month()),
                       unsigned(date.day()), clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

TimeQuery NtpTimeServer::GetTimeAsync() const {
    Udp::Datagram request(SntpPacketBytes);
    request[0] = SntpVersion3Client;
    // `std::function` needs a copyable closure, which a plain future would prevent, hence
    // `share()`. The zero wait only looks at the state, so a poll does not block the frame.
    return [answer = Udp::Ask(host, port, request, Timeout).share()]() -> std::optional<DateTime> {
        if (answer.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
        return TimeOrInvalid([&] { return ReadSntpAnswer(answer.get()); });
    };
}

TimeQuery AdhocTimeServer::GetTimeAsync() const {
    const HttpRequest asked{.url = url, .timeout = Timeout, .maxResponseBytes = LongestTimeDocument};
    return [request = New<WebRequest>(asked)]() -> std::optional<DateTime> {
        const HttpResponse* response = request->Response();
        if (!response) return std::nullopt;
        // Thrown outside `TimeOrInvalid`, so a timeout reaches the poller as an exception, unlike
        // the failures that `ReadHttpAnswer` reports.
        if (response->outcome == HttpResponse::Outcome::TimedOut) throw std::runtime_error(response->error);
        return TimeOrInvalid([&] { return ReadHttpAnswer(*response); });
    };
}

} // namespace Velmora::inline Times

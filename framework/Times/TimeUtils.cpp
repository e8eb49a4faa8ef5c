/*
 * Keeps one shared clock as a base time plus the real seconds that have passed since the base was
 * taken. `OnSynced` and `OnNotSynced` replace the base, `UtcNow` adds the passed time, and the
 * current ticks, days and seconds are worked out from that. The conversions do not touch the
 * clock. The span formatters cut a span into parts with `SpanParts` and differ in which parts they
 * show.
 */
#include "framework/Times/TimeUtils.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/Core/Device.h"
#include "engine/Core/Service.h"
#include "engine/Core/Time.h"

namespace Velmora::inline Times {
namespace TimeUtils {

namespace {

using namespace std::chrono;

constexpr double TicksPerSecond = 1e7;
constexpr std::int64_t WholeSecondsOfADay = 86400;

// `syncedTime` has a meaning only together with `syncedTimeOffset`, the real time at which it was
// taken.
struct Clock {
    DateTime syncedTime = InvalidDateTime;
    float syncedTimeOffset = 0;
    State state = State::None;
    double cacheOnline = 0;
};

Clock& Trusted() {
    return Service<Clock>();
}

float RealTime() {
    return static_cast<float>(Time::RealNow());
}

// The base and its offset must change together. With a base of 12:00:00 taken at real time 100,
// the clock reads 12:00:30 at real time 130.
void Rebase(State state, DateTime base) {
    Trusted().state = state;
    Trusted().syncedTime = base;
    Trusted().syncedTimeOffset = RealTime();
}

TimeSpan SpanOf(double seconds) {
    return TimeSpan(SecondsToTicks(seconds));
}

/// Halves round away from zero.
TimeSpan NearestMillisecond(double seconds) {
    return milliseconds(std::llround(seconds * 1000));
}

/// At least two digits, after the sign.
std::string Padded(std::int64_t value) {
    // The sign is written apart because a width of two would count it: -5 gives "-05", not "-5".
    return fmt::format("{}{:02}", value < 0 ? "-" : "", std::abs(value));
}

/// The components of a span; all are negative for a negative one.
struct SpanParts {
    // The divisions cut towards zero: 90061 seconds give 1 day and "01", "01", "01".
    explicit SpanParts(TimeSpan span)
        : days(TimeSpawnToDays(span)),
          hours(span / 1h % 24),
          hh(Padded(hours)),
          mm(Padded(span / 1min % 60)),
          ss(Padded(span / 1s % 60)) {}

    // Looks at the hours left over after whole days, so 24 h 30 min gives "30:00".
    std::string ClockFace() const { return hours >= 1 ? hh + ":" + mm + ":" + ss : mm + ":" + ss; }

    // Members are initialised in the order of declaration, and `hh` is made from `hours`, so
    // `hours` must stay above it.
    std::int64_t days;
    std::int64_t hours;
    std::string hh, mm, ss;
};

} // namespace

double CacheOnline() {
    return Trusted().cacheOnline;
}

void SetCacheOnline(double seconds) {
    Trusted().cacheOnline = seconds;
}

State CurrentState() {
    return Trusted().state;
}

void SetCurrentState(State state) {
    Trusted().state = state;
}

// Leaving `Synced` is what lets the next `OnSynced` take effect. The base stays, so the clock runs
// on meanwhile.
void OnBeginSync() {
    Trusted().state = State::Synching;
}

// While the state is `Synced`, a further answer is dropped and the clock does not jump.
void OnSynced(DateTime result) {
    if (Trusted().state != State::Synced) Rebase(State::Synced, result);
}

// Replaces the base in any state, even a synchronised one. The state it leaves still lets a later
// `OnSynced` correct the clock.
void OnNotSynced() {
    Rebase(State::NotSynced, SecondsToDateTime(Time::DeviceUtc()));
}

float TimePassed() {
    return RealTime() - Trusted().syncedTimeOffset;
}

DateTime UtcNow() {
    return Trusted().syncedTime + NearestMillisecond(TimePassed());
}

std::int64_t CurrentTicks() {
    return (UtcNow() - EpochUtc).count();
}

std::int64_t CurrentDays() {
    return TimeSpawnToDays(UtcNow() - EpochUtc);
}

double CurrentSeconds() {
    return TicksToSeconds(CurrentTicks());
}

int CurrentDayOfWeek() {
    return static_cast<int>(weekday(floor<days>(UtcNow())).iso_encoding());
}

std::int64_t CurrentDayInSeconds() {
    return CurrentDays() * WholeSecondsOfADay;
}

std::int64_t NextDayInSeconds() {
    return CurrentDayInSeconds() + WholeSecondsOfADay;
}

double CurrentSecondsInDay() {
    return CurrentSeconds() - static_cast<double>(CurrentDayInSeconds());
}

// At noon 43200 seconds are left. Exactly at midnight it gives the full 86400 rather than 0.
double SecondsToDayEnd() {
    return DaysToSeconds(CurrentDays() + 1) - CurrentSeconds();
}

double DaysToSeconds(std::int64_t days) {
    return static_cast<double>(days) * SecondOfADay;
}

double TicksToSeconds(std::int64_t ticks) {
    return static_cast<double>(ticks) / TicksPerSecond;
}

std::int64_t SecondsToTicks(double seconds) {
    // Seconds can come from a save file; converting a double beyond the integer range is undefined.
    constexpr double Limit = 9.2e18;
    // Clamping alone would let a NaN through, so that becomes 0 first. The limit lies just below
    // 2^63, about 9.223e18.
    return std::isnan(seconds) ? 0 : static_cast<std::int64_t>(std::clamp(seconds * TicksPerSecond, -Limit, Limit));
}

std::int64_t SecondsToDays(double seconds) {
    return TimeSpawnToDays(SpanOf(seconds));
}

// The total, not the hours component: 90000 seconds give 25.
std::int64_t SecondsToHours(double seconds) {
    return SpanOf(seconds) / 1h;
}

std::int64_t TimeSpawnToDays(TimeSpan span) {
    return span / 24h;
}

// Subtracts while the ticks are still integers, so a short span between two large values keeps its
// precision. The later moment comes first.
double TimespanSeconds(std::int64_t ticks, std::int64_t lastTicks) {
    return TicksToSeconds(ticks - lastTicks);
}

double TimespanHours(std::int64_t ticks, std::int64_t lastTicks) {
    return TimespanSeconds(ticks, lastTicks) / 3600;
}

DateTime TicksToDateTime(std::int64_t ticks, bool local) {
    const DateTime utc = EpochUtc + TimeSpan(ticks);
    // The offset is asked for the converted moment, not for the present one.
    return local ? utc + seconds(Device::UtcOffset(TicksToSeconds(ticks))) : utc;
}

DateTime SecondsToDateTime(double seconds) {
    return EpochUtc + NearestMillisecond(seconds);
}

double DateTimeToSeconds(DateTime dateTime) {
    return TicksToSeconds((dateTime - EpochUtc).count());
}

// Hours, minutes and seconds of 1, 2 and 3 give 3723.
double HMSToSeconds(glm::ivec3 format) {
    const Vec3 parts(format);
    return parts.x * 3600 + parts.y * 60 + parts.z;
}

int GetSeconds(double seconds) {
    return static_cast<int>(SpanOf(seconds) / 1s % 60);
}

std::string FormatTimeSpan(double seconds) {
    return FormatTimeSpan(SpanOf(seconds));
}

std::string FormatTimeSpan(TimeSpan ticks) {
    const SpanParts span(ticks);
    return span.days >= 1 ? fmt::format("{}d:{}h:{}m", span.days, span.hh, span.mm) : span.ClockFace();
}

std::string FormatTimeSpanSeconds(double seconds) {
    const SpanParts span(SpanOf(seconds));
    return span.days >= 1 ? fmt::format("{}:{}:{}:{}s", span.days, span.hh, span.mm, span.ss) : span.ClockFace() + "s";
}

std::string FormatTimeSpanExcludeDay(double seconds) {
    return SpanParts(SpanOf(seconds)).ClockFace();
}

std::string FormatTimeSpanExcludeSecond(double seconds) {
    const SpanParts span(SpanOf(seconds));
    return span.hours >= 1 ? fmt::format("{}h:{}min", span.hh, span.mm) : span.mm + "min";
}

// Shows one unit, cut to a whole number: 7199 seconds give "1 h" and 86400 give "1 d". Anything
// under two minutes, zero and negative values included, gives "1 m".
std::string FormatTimeSpanAgo(double seconds) {
    const auto counted = [](std::int64_t count, char unit) {
        return fmt::format("{} {}{}", count, unit, count >= 2 ? "s" : "");
    };
    if (seconds < 3600) return counted(std::max<std::int64_t>(SpanOf(seconds) / 1min, 1), 'm');
    if (seconds < SecondOfADay) return counted(SecondsToHours(seconds), 'h');
    return counted(SecondsToDays(seconds), 'd');
}

} // namespace TimeUtils
} // namespace Velmora::inline Times

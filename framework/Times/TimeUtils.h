#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "engine/Math/Vectors.h"
#include "framework/Namespaces.h"

namespace Velmora::inline Times {

/// A length of time in ticks of 100 ns.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment, counted from 1970-01-01 00:00 UTC.
using DateTime = std::chrono::sys_time<TimeSpan>;

/// The trusted clock: a base time from the network (or the device) that runs on with the engine's real time, so that
/// changing the device's date does not move it. Ticks, seconds and days all count from `EpochUtc`. Main thread only.
namespace TimeUtils {

enum class State { None, Synching, Synced, NotSynced };

inline constexpr DateTime EpochUtc{};
/// How a time source reports failure; also the clock's base until it is first set.
inline constexpr DateTime InvalidDateTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr double SecondOfADay = 86400.0;

/// `CurrentSeconds` at the moment this sitting began.
double CacheOnline();
void SetCacheOnline(double seconds);

State CurrentState();
void SetCurrentState(State state);
void OnBeginSync();
/// Takes `result` as the base, unless the clock is already synchronised.
void OnSynced(DateTime result);
/// Falls back to the device's clock.
void OnNotSynced();

/// Real seconds since the base was taken.
float TimePassed();
DateTime UtcNow();
std::int64_t CurrentTicks();
std::int64_t CurrentDays();
double CurrentSeconds();
/// Monday is 1, Sunday 7.
int CurrentDayOfWeek();
/// The start of the current UTC day.
std::int64_t CurrentDayInSeconds();
std::int64_t NextDayInSeconds();
double CurrentSecondsInDay();
double SecondsToDayEnd();

double DaysToSeconds(std::int64_t days);
double TicksToSeconds(std::int64_t ticks);
std::int64_t SecondsToTicks(double seconds);
std::int64_t SecondsToDays(double seconds);
std::int64_t SecondsToHours(double seconds);
std::int64_t TimeSpawnToDays(TimeSpan span);
double TimespanSeconds(std::int64_t ticks, std::int64_t lastTicks);
double TimespanHours(std::int64_t ticks, std::int64_t lastTicks);
/// With `local`, the result reads as the device's wall clock; use it for display only.
DateTime TicksToDateTime(std::int64_t ticks, bool local = false);
DateTime SecondsToDateTime(double seconds);
double DateTimeToSeconds(DateTime dateTime);
/// `format` holds hours, minutes and seconds.
double HMSToSeconds(glm::ivec3 format);
/// The seconds component of the span, 0 to 59.
int GetSeconds(double seconds);

/// "1d:01h:00m", "01:00:00" or "00:59".
std::string FormatTimeSpan(double seconds);
std::string FormatTimeSpan(TimeSpan ticks);
/// "1:01:00:00s", "01:00:00s" or "00:59s".
std::string FormatTimeSpanSeconds(double seconds);
/// "01:00:00" or "00:59"; whole days are dropped.
std::string FormatTimeSpanExcludeDay(double seconds);
/// "01h:05min" or "05min"; whole days are dropped.
std::string FormatTimeSpanExcludeSecond(double seconds);
/// "1 m", "2 hs", "1 d".
std::string FormatTimeSpanAgo(double seconds);

} // namespace TimeUtils
} // namespace Velmora::inline Times

#pragma once

#include <exception>
#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

class Object;

enum class LogLevel { Info, Warning, Error };

/// The one log. Any thread may write to it. Tests and the autoplayer fail on an error they did not expect.
namespace Log {

/// `context`, which may be null, is the object that the line is about. It comes beside the line, not in it.
using Sink = std::function<void(LogLevel, std::string_view line, const Object* context)>;

/// Bytes of a line beyond this are left out, and said to be.
inline constexpr std::size_t LongestLine = 4096;

/// A longer line is cut, and bytes that are not UTF-8 are written as "\xff".
void Write(LogLevel level, std::string_view line, const Object* context = nullptr);

/// Sends lines to `sink`, one at a time, or to standard error when it is empty. Returns the sink it replaces.
Sink SetSink(Sink sink);

/// Whether standard error also gets the information lines, which say how a sitting goes step by step; warnings and
/// errors always go there. Off unless the program is asked for them. A sink gets every line either way.
void SetVerbose(bool verbose);

/// Logs an exception that escaped from a callback of `source`, which may be null.
void Exception(const Object* source, const std::exception& error);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Makes one callback into game code: an exception is logged under the name of `source`, and the frame goes on.
template <class Function>
void Guarded(const Object* source, Function&& function) {
    try {
        function();
    } catch (const std::exception& error) {
        Log::Exception(source, error);
    }
}

} // namespace Engine

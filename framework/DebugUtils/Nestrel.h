#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/Core/Any.h"
#include "engine/Core/Log.h"
#include "framework/Namespaces.h"

namespace Engine {
class SceneObject;
}

namespace Velmora::inline DebugUtils {

/// The one logger, for any thread. Its debug drawing is in NestrelDrawing.h.
namespace Nestrel {

/// Joins the values' texts with ", ". A `context`, which may be null, goes to the log beside the line.
void WriteJoined(LogLevel level, const SceneObject* context, std::span<const Any> values);
void WriteFormatted(LogLevel level, std::string_view format, std::span<const Any> values);

template <class... Values>
std::array<Any, sizeof...(Values)> Boxed(const Values&... values) {
    return {Any(values)...};
}

void Log(const auto&... values) {
    WriteJoined(LogLevel::Info, nullptr, Boxed(values...));
}
void Log(const SceneObject& context, const auto&... values) {
    WriteJoined(LogLevel::Info, &context, Boxed(values...));
}
void LogError(const auto&... values) {
    WriteJoined(LogLevel::Error, nullptr, Boxed(values...));
}
void LogError(const SceneObject& context, const auto&... values) {
    WriteJoined(LogLevel::Error, &context, Boxed(values...));
}

/// `format` has slots such as "{0}" and "{1:0.##}".
void LogFormat(std::string_view format, const auto&... values) {
    WriteFormatted(LogLevel::Info, format, Boxed(values...));
}
void LogErrorFormat(std::string_view format, const auto&... values) {
    WriteFormatted(LogLevel::Error, format, Boxed(values...));
}

/// An empty format stands for "{0}".
std::string_view ValidateFormat(std::string_view format);

/// What a line starts with to name its caller: nothing.
std::string GetMethod(bool error = false);

} // namespace Nestrel
} // namespace Velmora::inline DebugUtils

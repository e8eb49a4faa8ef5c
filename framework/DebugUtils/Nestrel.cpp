/*
 * Turns boxed values into one line of text, joined or formatted, and passes it with its level to
 * the engine's log.
 */
#include "framework/DebugUtils/Nestrel.h"

#include "engine/Scene/SceneObject.h"
#include "engine/Text/Format.h"

namespace Velmora::inline DebugUtils {

void Nestrel::WriteJoined(LogLevel level, const SceneObject* context, std::span<const Any> values) {
    std::string line;
    for (const Any& value : values) {
        if (!line.empty()) line += ", ";
        line += value.ToString();
    }
    Engine::Log::Write(level, GetMethod(level == LogLevel::Error) + line, context);
}

void Nestrel::WriteFormatted(LogLevel level, std::string_view format, std::span<const Any> values) {
    Engine::Log::Write(level, GetMethod(level == LogLevel::Error) + FormatWith(ValidateFormat(format), values));
}

// The result views the caller's text or a literal, so use it only while `format` lives. With an
// empty format, the value 5 prints "5".
std::string_view Nestrel::ValidateFormat(std::string_view format) {
    return format.empty() ? "{0}" : format;
}

std::string Nestrel::GetMethod(bool) {
    return {};
}

} // namespace Velmora::inline DebugUtils

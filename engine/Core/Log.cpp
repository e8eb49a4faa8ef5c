#include "engine/Core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

namespace {

std::recursive_mutex logMutex;
Log::Sink logSink;

std::string_view Prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

/// An object in trouble may not even be able to say its name.
std::string NameOf(const Object& object) {
    try {
        return object.ToString();
    } catch (const std::exception& nameless) {
        return fmt::format("an object ({})", nameless.what());
    }
}

} // namespace

void Log::Write(LogLevel level, std::string_view line, const Object* context) {
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, line, context);
    } else if (context) {
        std::fputs(fmt::format("{}{} [{}]\n", Prefix(level), line, NameOf(*context)).c_str(), stderr);
    } else {
        std::fputs(fmt::format("{}{}\n", Prefix(level), line).c_str(), stderr);
    }
}

Log::Sink Log::SetSink(Sink sink) {
    const std::scoped_lock lock(logMutex);
    return std::exchange(logSink, std::move(sink));
}

void Log::Exception(const Object* source, const std::exception& error) {
    if (!source) return Write(LogLevel::Error, error.what());
    Error("{}: {}", NameOf(*source), error.what());
}

} // namespace Engine

#include "engine/Core/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/Core/Object.h"

namespace Engine {

namespace {

std::recursive_mutex logMutex;
Log::Sink logSink;
bool isVerbose = false;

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

/// The bytes of the UTF-8 character that `text` starts with, or 0 when it does not start with one.
std::size_t CharacterLength(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) return 1;
    // The bounds of the second byte keep out overlong forms, surrogates and what lies beyond U+10FFFF.
    struct Form {
        unsigned char first, last, secondFirst, secondLast;
        std::size_t length;
    };
    static constexpr Form Forms[] = {{0xC2, 0xDF, 0x80, 0xBF, 2}, {0xE0, 0xE0, 0xA0, 0xBF, 3},
                                     {0xE1, 0xEC, 0x80, 0xBF, 3}, {0xED, 0xED, 0x80, 0x9F, 3},
                                     {0xEE, 0xEF, 0x80, 0xBF, 3}, {0xF0, 0xF0, 0x90, 0xBF, 4},
                                     {0xF1, 0xF3, 0x80, 0xBF, 4}, {0xF4, 0xF4, 0x80, 0x8F, 4}};
    for (const Form& form : Forms) {
        if (lead < form.first || lead > form.last) continue;
        if (text.size() < form.length) return 0;
        for (std::size_t at = 1; at < form.length; ++at) {
            const auto byte = static_cast<unsigned char>(text[at]);
            const unsigned char lowest = at == 1 ? form.secondFirst : 0x80;
            const unsigned char highest = at == 1 ? form.secondLast : 0xBF;
            if (byte < lowest || byte > highest) return 0;
        }
        return form.length;
    }
    return 0;
}

/// A line may carry a name, a file's bytes or a server's answer: it is cut to a readable length, and what is not
/// UTF-8 is written as escapes, so that the log stays small and readable whatever came in.
std::string Readable(std::string_view line) {
    std::string text;
    std::size_t at = 0;
    while (at < line.size() && text.size() < Log::LongestLine) {
        const std::size_t length = CharacterLength(line.substr(at));
        if (length == 0) {
            text += fmt::format("\\x{:02x}", static_cast<unsigned char>(line[at++]));
        } else {
            text += line.substr(at, length);
            at += length;
        }
    }
    if (at < line.size()) text += fmt::format("... ({} bytes more)", line.size() - at);
    return text;
}

bool IsReadable(std::string_view line) {
    return line.size() <= Log::LongestLine &&
           std::ranges::all_of(line, [](char byte) { return static_cast<unsigned char>(byte) < 0x80; });
}

} // namespace

void Log::Write(LogLevel level, std::string_view line, const Object* context) {
    const bool isReadable = IsReadable(line);
    const std::string cut = isReadable ? std::string() : Readable(line);
    const std::string_view shown = isReadable ? line : std::string_view(cut);
    const std::scoped_lock lock(logMutex);
    if (logSink) {
        logSink(level, shown, context);
    } else if (level == LogLevel::Info && !isVerbose) {
        return;
    } else if (context) {
        std::fputs(fmt::format("{}{} [{}]\n", Prefix(level), shown, Readable(NameOf(*context))).c_str(), stderr);
    } else {
        std::fputs(fmt::format("{}{}\n", Prefix(level), shown).c_str(), stderr);
    }
}

void Log::SetVerbose(bool verbose) {
    const std::scoped_lock lock(logMutex);
    isVerbose = verbose;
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

/*
 * Reads marked-up text into a flat run of symbols, each stamped with the colour, scale and link
 * open at that moment. Parse walks the bytes from the front: at a '<' it offers the tag to
 * ReadTag, and whatever ReadTag refuses is read as letters by TakeLetter. Opening and closing tags
 * change the state for the symbols after them, while a sprite tag adds a symbol itself. A fresh
 * parser serves each call, since Parse moves its result out.
 */
#include "engine/Canvas/Text/Markup.h"

#include <bit>
#include <charconv>

namespace Engine {
namespace {

constexpr char32_t UnknownLetter = 0xFFFD;

/// Takes one letter off the front.
char32_t TakeLetter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The count of leading ones is the length in bytes: 0xC3 0xA9 gives 2, keeps 3 of the lead
    // byte, and 3 << 6 | 0x29 is 0xE9. A count of 1 is a stray continuation byte.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return UnknownLetter;
    char32_t letter = lead & (0x7F >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in place, so that it is read as the start of the next letter.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return UnknownLetter;
        letter = letter << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return letter;
}

/// A whole number from 0 up, followed by exactly `unit`.
std::optional<int> ParseCount(std::string_view text, std::string_view unit) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || number < 0 || std::string_view(end, text.end()) != unit) return std::nullopt;
    return number;
}

class MarkupParser {
public:
    Markup Parse(std::string_view text) {
        while (!text.empty()) {
            const std::size_t end = text.front() == '<' ? text.find('>') : std::string_view::npos;
            // In "a < b <size=80%>" the first '<' reaches to the only '>', is refused and becomes
            // a letter, and the real tag is still found later.
            if (end != std::string_view::npos && ReadTag(text.substr(1, end - 1))) {
                text.remove_prefix(end + 1);
                continue;
            }
            const std::string_view before = text;
            const char32_t letter = TakeLetter(text);
            if (letter != '\r') Add({.letter = letter == '\t' ? U' ' : letter});
            // The link's text gets the bytes as written, without the tags.
            if (link >= 0) markup.links[link].text += before.substr(0, before.size() - text.size());
        }
        return std::move(markup);
    }

private:
    bool ReadTag(std::string_view tag) {
        if (tag == "/color") return Close(colors);
        if (tag == "/size") return Close(scales);
        if (tag == "/link") {
            link = -1;
            return true;
        }
        const std::size_t equals = std::min(tag.find('='), tag.size());
        std::string_view value = tag.substr(std::min(equals + 1, tag.size()));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return Open(tag.substr(0, equals), value);
    }

    bool Open(std::string_view name, std::string_view value) {
        if (name == "link") {
            link = static_cast<int>(markup.links.size());
            markup.links.push_back({.id = std::string(value)});
        } else if (const auto color = Color::Parse(value); color && name == "color") {
            colors.push_back(*color);
        } else if (const auto percent = ParseCount(value, "%"); percent && name == "size") {
            scales.push_back(static_cast<float>(*percent) / 100);
        } else if (const auto sprite = ParseCount(value, ""); sprite && name == "sprite") {
            Add({.sprite = *sprite});
        } else {
            return false;
        }
        return true;
    }

    static bool Close(auto& open) {
        if (!open.empty()) open.pop_back();
        return true;
    }

    void Add(Markup::Symbol symbol) {
        symbol.link = link;
        // Only the innermost size counts: 50% inside 50% gives 0.5, not 0.25.
        if (!scales.empty()) symbol.scale = scales.back();
        if (!colors.empty()) symbol.color = colors.back();
        markup.symbols.push_back(symbol);
    }

    Markup markup;
    std::vector<Color> colors;
    std::vector<float> scales;
    int link = -1;
};

} // namespace

Markup Markup::Parse(std::string_view text) {
    return MarkupParser().Parse(text);
}

} // namespace Engine

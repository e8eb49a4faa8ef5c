#include "engine/Render/SvgSyntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

/// Thrown at the first mistake, which is all that is told.
struct Stop {
    SvgMistake mistake;
};

[[noreturn]] void Fail(int line, std::string message) {
    throw Stop{{line, std::move(message)}};
}

bool StartsName(char each) {
    return std::isalpha(static_cast<unsigned char>(each)) || each == '_' || each == ':' ||
           static_cast<unsigned char>(each) >= 0x80;
}

bool InName(char each) {
    return StartsName(each) || std::isdigit(static_cast<unsigned char>(each)) || each == '-' || each == '.';
}

bool IsSpace(char each) {
    return each == ' ' || each == '\t' || each == '\n' || each == '\r';
}

bool IsEntity(std::string_view name) {
    constexpr std::array named{"amp", "lt", "gt", "quot", "apos"};
    if (std::ranges::find(named, name) != named.end()) return true;
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (!name.starts_with('#') || digits.empty()) return false;
    return std::ranges::all_of(digits, [hex](char each) {
        return hex ? std::isxdigit(static_cast<unsigned char>(each)) != 0
                   : std::isdigit(static_cast<unsigned char>(each));
    });
}

/// Reads the drawing as XML, element by element, keeping count of its lines.
class Scanner {
public:
    explicit Scanner(std::string_view drawing) : text(drawing) {}

    void Scan() {
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        while (at < text.size()) {
            if (text[at] != '<') {
                Text();
            } else if (Skips("<!--")) {
                SkipPast("-->", "the comment opened here is never closed");
            } else if (Skips("<?")) {
                SkipPast("?>", "the instruction opened here is never closed with '?>'");
            } else if (Skips("<![CDATA[")) {
                SkipPast("]]>", "the character data opened here is never closed with ']]>'");
            } else if (Skips("<!")) {
                SkipPast(">", "the declaration opened here is never closed with '>'");
            } else if (Skips("</")) {
                CloseTag();
            } else {
                OpenTag();
            }
        }
        if (!open.empty())
            Fail(open.back().line, fmt::format("the <{}> opened here is never closed", open.back().name));
        if (!rootSeen) Fail(1, "there is no <svg> element");
    }

private:
    struct Element {
        std::string_view name;
        int line = 0;
    };

    bool AtEnd() const { return at >= text.size(); }

    void Advance(std::size_t count = 1) {
        const std::size_t end = std::min(at + count, text.size());
        line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        at = end;
    }

    bool Skips(std::string_view start) {
        if (!text.substr(at).starts_with(start)) return false;
        Advance(start.size());
        return true;
    }

    void SkipPast(std::string_view end, std::string_view unclosed) {
        const int opened = line;
        const std::size_t found = text.find(end, at);
        if (found == std::string_view::npos) Fail(opened, std::string(unclosed));
        Advance(found + end.size() - at);
    }

    bool SkipSpace() {
        const std::size_t start = at;
        while (!AtEnd() && IsSpace(text[at])) Advance();
        return at > start;
    }

    std::string_view Name() {
        const std::size_t start = at;
        if (AtEnd() || !StartsName(text[at])) return {};
        while (!AtEnd() && InName(text[at])) ++at;
        return text.substr(start, at - start);
    }

    void Entity() {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos || end - at > 12 || !IsEntity(text.substr(at + 1, end - at - 1)))
            Fail(line, "'&' must begin an entity such as '&amp;'");
        at = end + 1;
    }

    void Text() {
        while (!AtEnd() && text[at] != '<') {
            if (open.empty() && !IsSpace(text[at])) Fail(line, "there is text outside the <svg> element");
            if (text[at] == '&') {
                Entity();
            } else {
                Advance();
            }
        }
    }

    void OpenTag() {
        const int tagLine = line;
        ++at;
        const std::string_view name = Name();
        if (name.empty()) Fail(line, "'<' must begin a tag, a closing tag or a comment");
        if (open.empty() && rootSeen) Fail(line, fmt::format("<{}> comes after the <svg> element has closed", name));
        if (open.empty() && name != "svg") Fail(line, fmt::format("the drawing must begin with <svg>, not <{}>", name));
        rootSeen = true;

        const std::string unclosed = fmt::format("the <{}> tag opened here is not closed with '>' or '/>'", name);
        std::vector<std::string_view> attributes;
        while (true) {
            const bool spaced = SkipSpace();
            if (AtEnd() || text[at] == '<') Fail(tagLine, unclosed);
            if (Skips("/>")) return;
            if (Skips(">")) return open.push_back({name, tagLine});

            const std::string_view attribute = Name();
            if (attribute.empty())
                Fail(line, fmt::format("'{}' cannot begin an attribute of <{}>: is a quote missing?", text[at], name));
            if (!spaced) Fail(line, fmt::format("the attribute '{}' of <{}> needs a space before it", attribute, name));
            if (std::ranges::count(attributes, attribute) > 0)
                Fail(line, fmt::format("<{}> gives the attribute '{}' twice", name, attribute));
            attributes.push_back(attribute);
            Value(name, attribute);
        }
    }

    void Value(std::string_view element, std::string_view attribute) {
        const int attributeLine = line;
        SkipSpace();
        if (!Skips("="))
            Fail(attributeLine,
                 fmt::format("the attribute '{}' of <{}> needs '=' and a value in quotes", attribute, element));
        SkipSpace();
        const char quote = AtEnd() ? '\0' : text[at];
        if (quote != '"' && quote != '\'') Fail(line, fmt::format("the value of '{}' must be in quotes", attribute));
        const int quoteLine = line;
        Advance();
        while (!AtEnd() && text[at] != quote) {
            if (text[at] == '<')
                Fail(quoteLine,
                     fmt::format("the value of '{}' runs into a '<': its closing quote is missing", attribute));
            if (text[at] == '&') {
                Entity();
            } else {
                Advance();
            }
        }
        if (AtEnd()) Fail(quoteLine, fmt::format("the quote that begins the value of '{}' is never closed", attribute));
        Advance();
    }

    void CloseTag() {
        const int tagLine = line;
        const std::string_view name = Name();
        SkipSpace();
        if (name.empty() || !Skips(">")) Fail(tagLine, "a closing tag is written </name>");
        if (open.empty()) Fail(tagLine, fmt::format("</{}> closes nothing: no element is open here", name));
        const Element innermost = open.back();
        if (innermost.name == name) return open.pop_back();
        if (std::ranges::count(open, name, &Element::name) > 0) {
            Fail(innermost.line, fmt::format("the <{}> opened here is never closed: </{}> at line {} comes first",
                                             innermost.name, name, tagLine));
        }
        Fail(tagLine, fmt::format("</{}> closes nothing: the element open here is the <{}> of line {}", name,
                                  innermost.name, innermost.line));
    }

    std::string_view text;
    std::size_t at = 0;
    int line = 1;
    bool rootSeen = false;
    std::vector<Element> open;
};

} // namespace

std::optional<SvgMistake> FindSvgMistake(std::string_view svg) {
    try {
        Scanner(svg).Scan();
        return std::nullopt;
    } catch (const Stop& stop) {
        return stop.mistake;
    }
}

} // namespace Engine

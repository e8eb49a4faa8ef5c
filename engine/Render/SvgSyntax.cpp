/*
 * Checks a drawing for mistakes in its XML and in the values that the painter depends on, and
 * gives the line and wording of the first one. A `Scanner` walks the text once from front to back
 * with a position, a line count and a stack of open elements: tags push and pop the stack, and
 * each attribute's value goes through `ValueMistake` once its closing quote is found. A failed
 * check calls `Fail`, which throws `Stop` out of the whole scan, and `FindSvgMistake` turns that
 * into its result.
 */
#include "engine/Render/SvgSyntax.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include <fmt/format.h>

namespace Engine {

namespace {

/// Thrown at the first mistake, which is all that is told.
struct Stop {
    SvgMistake mistake;
};

// Never returns, and callers lean on that: `SkipPast` uses the position it found, and `CloseTag`
// the top of the stack, with no further test after the call.
[[noreturn]] void Fail(int line, std::string message) {
    throw Stop{{line, std::move(message)}};
}

// Bytes from 0x80 up are the parts of UTF-8 characters outside ASCII, and all of them pass as
// letters. The cast is needed because `isalpha` is undefined for a negative `char`.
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

// Takes what stands between the '&' and the ';'. Only the five names that XML itself defines are
// known, so an HTML name such as nbsp is refused.
bool IsEntity(std::string_view name) {
    constexpr std::array named{"amp", "lt", "gt", "quot", "apos"};
    if (std::ranges::find(named, name) != named.end()) return true;
    // From #x41 the digits are 41, read as hexadecimal; from #65 they are 65, read as decimal. A
    // bare # or #x leaves no digits and is refused.
    const bool hex = name.starts_with("#x");
    const std::string_view digits = name.substr(hex ? 2 : 1);
    if (!name.starts_with('#') || digits.empty()) return false;
    return std::ranges::all_of(digits, [hex](char each) {
        return hex ? std::isxdigit(static_cast<unsigned char>(each)) != 0
                   : std::isdigit(static_cast<unsigned char>(each));
    });
}

/// The colour keywords of SVG, in order, so that a name is found by halving.
constexpr std::array ColorNames{"aliceblue",
                                "antiquewhite",
                                "aqua",
                                "aquamarine",
                                "azure",
                                "beige",
                                "bisque",
                                "black",
                                "blanchedalmond",
                                "blue",
                                "blueviolet",
                                "brown",
                                "burlywood",
                                "cadetblue",
                                "chartreuse",
                                "chocolate",
                                "coral",
                                "cornflowerblue",
                                "cornsilk",
                                "crimson",
                                "cyan",
                                "darkblue",
                                "darkcyan",
                                "darkgoldenrod",
                                "darkgray",
                                "darkgreen",
                                "darkgrey",
                                "darkkhaki",
                                "darkmagenta",
                                "darkolivegreen",
                                "darkorange",
                                "darkorchid",
                                "darkred",
                                "darksalmon",
                                "darkseagreen",
                                "darkslateblue",
                                "darkslategray",
                                "darkslategrey",
                                "darkturquoise",
                                "darkviolet",
                                "deeppink",
                                "deepskyblue",
                                "dimgray",
                                "dimgrey",
                                "dodgerblue",
                                "firebrick",
                                "floralwhite",
                                "forestgreen",
                                "fuchsia",
                                "gainsboro",
                                "ghostwhite",
                                "gold",
                                "goldenrod",
                                "gray",
                                "green",
                                "greenyellow",
                                "grey",
                                "honeydew",
                                "hotpink",
                                "indianred",
                                "indigo",
                                "ivory",
                                "khaki",
                                "lavender",
                                "lavenderblush",
                                "lawngreen",
                                "lemonchiffon",
                                "lightblue",
                                "lightcoral",
                                "lightcyan",
                                "lightgoldenrodyellow",
                                "lightgray",
                                "lightgreen",
                                "lightgrey",
                                "lightpink",
                                "lightsalmon",
                                "lightseagreen",
                                "lightskyblue",
                                "lightslategray",
                                "lightslategrey",
                                "lightsteelblue",
                                "lightyellow",
                                "lime",
                                "limegreen",
                                "linen",
                                "magenta",
                                "maroon",
                                "mediumaquamarine",
                                "mediumblue",
                                "mediumorchid",
                                "mediumpurple",
                                "mediumseagreen",
                                "mediumslateblue",
                                "mediumspringgreen",
                                "mediumturquoise",
                                "mediumvioletred",
                                "midnightblue",
                                "mintcream",
                                "mistyrose",
                                "moccasin",
                                "navajowhite",
                                "navy",
                                "oldlace",
                                "olive",
                                "olivedrab",
                                "orange",
                                "orangered",
                                "orchid",
                                "palegoldenrod",
                                "palegreen",
                                "paleturquoise",
                                "palevioletred",
                                "papayawhip",
                                "peachpuff",
                                "peru",
                                "pink",
                                "plum",
                                "powderblue",
                                "purple",
                                "red",
                                "rosybrown",
                                "royalblue",
                                "saddlebrown",
                                "salmon",
                                "sandybrown",
                                "seagreen",
                                "seashell",
                                "sienna",
                                "silver",
                                "skyblue",
                                "slateblue",
                                "slategray",
                                "slategrey",
                                "snow",
                                "springgreen",
                                "steelblue",
                                "tan",
                                "teal",
                                "thistle",
                                "tomato",
                                "turquoise",
                                "violet",
                                "wheat",
                                "white",
                                "whitesmoke",
                                "yellow",
                                "yellowgreen"};

/// The attributes that take a colour, or a paint that may be one.
constexpr std::array ColorAttributes{"color", "fill", "flood-color", "lighting-color", "stop-color", "stroke"};

std::string Lowered(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](char each) { return static_cast<char>(std::tolower(each)); });
    return lower;
}

// The result is a view into the same characters, so it lasts only as long as they do.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// The numbers of a list such as a viewBox's, split by spaces or commas; none when one of them is not a number.
std::optional<std::vector<double>> Numbers(std::string_view text) {
    // `strtod` needs text that ends in a zero byte, which a view does not promise, so it works on
    // a copy. With commas turned into spaces, "0,0 24 24" gives four numbers; empty text gives an
    // empty list, not none.
    std::string list(text);
    std::ranges::replace(list, ',', ' ');
    std::vector<double> numbers;
    const char* at = list.c_str();
    while (true) {
        while (IsSpace(*at)) ++at;
        if (*at == '\0') return numbers;
        char* end = nullptr;
        numbers.push_back(std::strtod(at, &end));
        // Nothing consumed means that no number starts here: "10px" gives 10, then stops at the p.
        // The finite test refuses "inf", "nan" and what overflows, such as 1e999.
        if (end == at || !std::isfinite(numbers.back())) return std::nullopt;
        at = end;
    }
}

/// A number, or a percentage, as `rgb(...)` takes three of.
bool IsColorChannel(std::string_view text) {
    // The sign must touch its number: "50%" leaves "50" and passes, while "50 %" leaves a space
    // behind and does not. The range is not checked, so 300 passes too.
    text = Trimmed(text);
    if (text.ends_with('%')) text.remove_suffix(1);
    const std::optional<std::vector<double>> number = Numbers(text);
    return !text.empty() && text.find(' ') == std::string_view::npos && number && number->size() == 1;
}

// Case and outer spaces do not matter, as the comparisons below are all made on a trimmed, lowered
// copy.
bool IsColor(std::string_view written) {
    const std::string value = Lowered(Trimmed(written));
    if (value == "none" || value == "currentcolor" || value == "inherit" || value == "transparent") return true;
    // Only the closing bracket is looked for. Whether the drawing has what the reference names is
    // not checked.
    if (value.starts_with("url(")) return value.find(')') != std::string::npos;
    if (value.starts_with('#')) {
        const std::string_view digits = std::string_view(value).substr(1);
        // Three or six digits pass; the forms of four and eight, which carry an alpha, are
        // refused.
        return (digits.size() == 3 || digits.size() == 6) &&
               std::ranges::all_of(digits, [](char each) { return std::isxdigit(static_cast<unsigned char>(each)); });
    }
    if (value.starts_with("rgb(") && value.ends_with(')')) {
        // Drops the four characters of "rgb(" and the last bracket: "rgb(1,2,3)" has ten
        // characters, so five are kept, "1,2,3".
        const std::string_view channels = std::string_view(value).substr(4, value.size() - 5);
        const std::size_t first = channels.find(',');
        // A missing first comma is passed on as `npos`, since adding 1 to it would wrap to 0 and
        // search from the start again. The next line then needs exactly two commas.
        const std::size_t second = first == std::string_view::npos ? first : channels.find(',', first + 1);
        if (second == std::string_view::npos || channels.find(',', second + 1) != std::string_view::npos) return false;
        return IsColorChannel(channels.substr(0, first)) &&
               IsColorChannel(channels.substr(first + 1, second - first - 1)) &&
               IsColorChannel(channels.substr(second + 1));
    }
    // Relies on the names being sorted and in lower case: one added out of order could be missed,
    // or hide others.
    return std::ranges::binary_search(ColorNames, value, std::less<std::string_view>());
}

/// What is wrong with the value of an attribute that the painter would misread, without a word, or nothing.
std::optional<std::string> ValueMistake(std::string_view element, std::string_view attribute, std::string_view value) {
    // Colours are checked on every element, whereas the sizes further down matter only on svg. The
    // caller passes the value as it is written, with its entities not decoded.
    if (std::ranges::find(ColorAttributes, attribute) != ColorAttributes.end() && !IsColor(value)) {
        return fmt::format(
            "'{}' of <{}> is '{}', which is no colour that SVG knows: write #rgb, #rrggbb, "
            "rgb(r, g, b), a colour's name such as 'white', or 'none'",
            attribute, element, value);
    }
    if (element != "svg") return std::nullopt;
    if (attribute == "viewBox") {
        const std::optional<std::vector<double>> box = Numbers(value);
        // The count is tested before the elements are indexed. "0 0 24" fails for having three
        // numbers, "0 0 24 0" for its height.
        if (!box || box->size() != 4 || (*box)[2] <= 0 || (*box)[3] <= 0)
            return fmt::format(
                "the viewBox of <svg> is '{}', where it must be four numbers, 'x y width height', "
                "with a width and a height above 0",
                value);
    }
    if (attribute == "width" || attribute == "height") {
        std::string_view length = Trimmed(value);
        // Pixels are the only unit taken: "24px" becomes 24, while "2em" and "100%" keep
        // characters that `Numbers` refuses.
        if (length.ends_with("px")) length.remove_suffix(2);
        const std::optional<std::vector<double>> size = Numbers(length);
        if (!size || size->size() != 1 || size->front() <= 0)
            return fmt::format("the {} of <svg> is '{}', where it must be a number of pixels above 0", attribute,
                               value);
    }
    return std::nullopt;
}

/// Reads the drawing as XML, element by element, keeping count of its lines.
class Scanner {
public:
    // Keeps only a view, and so do the names on the stack, so the drawing must outlive the
    // scanner.
    explicit Scanner(std::string_view drawing) : text(drawing) {}

    void Scan() {
        // The UTF-8 byte order mark would otherwise be reported as text outside the root element.
        if (text.starts_with("\xEF\xBB\xBF")) at = 3;
        // The order of the tests matters. Comments and character data begin with the same two
        // characters as a declaration, so they come first; as declarations they would end at the
        // first '>' inside them. What no test claims is taken for an opening tag.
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
        // The last on the stack is the innermost element, so with svg and g both left open it is g
        // that is reported.
        if (!open.empty())
            Fail(open.back().line, fmt::format("the <{}> opened here is never closed", open.back().name));
        // Reached by an empty drawing, or one with nothing but comments, instructions and
        // declarations, where no line is more to blame than the first.
        if (!rootSeen) Fail(1, "there is no <svg> element");
    }

private:
    // The name is a view into the drawing, and the line is where the tag began, for messages about
    // elements that are never closed.
    struct Element {
        std::string_view name;
        int line = 0;
    };

    bool AtEnd() const { return at >= text.size(); }

    // Counts the line breaks it passes, so any step over text that may hold one must go through
    // here. Code that moves `at` directly does so only over characters already known not to be
    // line breaks. A count that reaches too far stops at the end of the text.
    void Advance(std::size_t count = 1) {
        const std::size_t end = std::min(at + count, text.size());
        line += static_cast<int>(std::count(text.begin() + static_cast<std::ptrdiff_t>(at),
                                            text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
        at = end;
    }

    // Moves past the text when it matches and leaves the position alone when it does not, so a
    // chain of these calls tries one opening after another from the same place.
    bool Skips(std::string_view start) {
        if (!text.substr(at).starts_with(start)) return false;
        Advance(start.size());
        return true;
    }

    void SkipPast(std::string_view end, std::string_view unclosed) {
        // The opening has been skipped already but holds no line break, so this is still its line.
        // It is saved because the mistake belongs there, not where the text runs out.
        const int opened = line;
        const std::size_t found = text.find(end, at);
        if (found == std::string_view::npos) Fail(opened, std::string(unclosed));
        // From the current position to just behind the end mark, counting the lines in between.
        Advance(found + end.size() - at);
    }

    // Tells whether there was any space, which `OpenTag` needs to see that attributes are kept
    // apart.
    bool SkipSpace() {
        const std::size_t start = at;
        while (!AtEnd() && IsSpace(text[at])) Advance();
        return at > start;
    }

    // Gives an empty name, and does not move, when no name can start here. Each caller turns that
    // into its own message.
    std::string_view Name() {
        const std::size_t start = at;
        if (AtEnd() || !StartsName(text[at])) return {};
        while (!AtEnd() && InName(text[at])) ++at;
        return text.substr(start, at - start);
    }

    // Expects to stand on the '&'. The ';' may be at most 12 characters on, which leaves 11 for
    // the name, so a ';' further along does not count.
    void Entity() {
        const std::size_t end = text.find(';', at);
        if (end == std::string_view::npos || end - at > 12 || !IsEntity(text.substr(at + 1, end - at - 1)))
            Fail(line, "'&' must begin an entity such as '&amp;'");
        // An accepted entity holds no line break, so the position can move without `Advance`.
        at = end + 1;
    }

    void Text() {
        while (!AtEnd() && text[at] != '<') {
            // An empty stack means before or after the root, where only white space may stand. An
            // entity fails here too, as its '&' is no space.
            if (open.empty() && !IsSpace(text[at])) Fail(line, "there is text outside the <svg> element");
            if (text[at] == '&') {
                Entity();
            } else {
                Advance();
            }
        }
    }

    void OpenTag() {
        // Kept for the tag that is never closed, since its attributes may run over several lines
        // before that shows.
        const int tagLine = line;
        ++at;
        const std::string_view name = Name();
        if (name.empty()) Fail(line, "'<' must begin a tag, a closing tag or a comment");
        // With nothing open, `rootSeen` tells a second root from the first. Inside the root any
        // name is allowed, even another svg, whose size and viewBox are then checked as well.
        if (open.empty() && rootSeen) Fail(line, fmt::format("<{}> comes after the <svg> element has closed", name));
        if (open.empty() && name != "svg") Fail(line, fmt::format("the drawing must begin with <svg>, not <{}>", name));
        rootSeen = true;

        const std::string unclosed = fmt::format("the <{}> tag opened here is not closed with '>' or '/>'", name);
        std::vector<std::string_view> attributes;
        while (true) {
            const bool spaced = SkipSpace();
            // A '<' here means that the next tag has begun before this one ended. Past this line
            // there is a character to read, which the message about a bad attribute relies on.
            if (AtEnd() || text[at] == '<') Fail(tagLine, unclosed);
            // Both ends are tried before the space is asked for, so a tag may close right behind a
            // quote. A self-closed element never goes on the stack, as no closing tag will come
            // for it.
            if (Skips("/>")) return;
            if (Skips(">")) return open.push_back({name, tagLine});

            // In a rect with width="10 height="20", the first value runs up to the quote after
            // height=, and the 2 that follows cannot start a name. That is why the message asks
            // about a quote.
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
        // Taken before the spaces are skipped, so that a missing '=' is reported at the
        // attribute's name even when the next text is lines below.
        const int attributeLine = line;
        SkipSpace();
        if (!Skips("="))
            Fail(attributeLine,
                 fmt::format("the attribute '{}' of <{}> needs '=' and a value in quotes", attribute, element));
        SkipSpace();
        // At the end of the text the zero stands in for a character. It is neither quote, so the
        // same message covers both cases.
        const char quote = AtEnd() ? '\0' : text[at];
        if (quote != '"' && quote != '\'') Fail(line, fmt::format("the value of '{}' must be in quotes", attribute));
        const int quoteLine = line;
        Advance();
        const std::size_t start = at;
        // Only the quote that opened the value closes it, so the other kind may stand inside. XML
        // allows no bare '<' in a value, and stopping there finds a lost quote near its place, not
        // at the end of the drawing.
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
        // The position is still on the closing quote, so the value is what lies between `start`
        // and `at`. Checking must come before the step over that quote.
        if (const std::optional<std::string> mistake = ValueMistake(element, attribute, text.substr(start, at - start)))
            Fail(attributeLine, *mistake);
        Advance();
    }

    void CloseTag() {
        const int tagLine = line;
        const std::string_view name = Name();
        SkipSpace();
        // The name must follow the slash at once, though space may stand before the '>'.
        if (name.empty() || !Skips(">")) Fail(tagLine, "a closing tag is written </name>");
        if (open.empty()) Fail(tagLine, fmt::format("</{}> closes nothing: no element is open here", name));
        const Element innermost = open.back();
        if (innermost.name == name) return open.pop_back();
        // If the name is open further out, the innermost element is the one left unclosed: with
        // svg and g open, a closing svg blames g at its own line. If it is open nowhere, the
        // closing tag itself is the stray one.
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
    // Stays true once the root has closed, when the stack is as empty as before it opened.
    bool rootSeen = false;
    // The innermost element is last.
    std::vector<Element> open;
};

} // namespace

// Each call scans afresh and keeps nothing between calls. Only `Stop` is caught, so any other
// exception goes on to the caller.
std::optional<SvgMistake> FindSvgMistake(std::string_view svg) {
    try {
        Scanner(svg).Scan();
        return std::nullopt;
    } catch (const Stop& stop) {
        return stop.mistake;
    }
}

} // namespace Engine

/*
 * Writes numbers by pictures and fills patterns with arguments. FormatWith copies the pattern and
 * hands each braced slot to FillSlot, which parses it and has FormatArgument choose the precision
 * by the type of the value. FormatDigits then splits the picture into leading text, whole part,
 * fraction and trailing text. The rounding is done by Digits on decimal characters, not on the
 * binary value, so the steps there must run in the order shift, round, write.
 */
#include "engine/Text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/Math/Scalars.h"

namespace Engine {

namespace {

// The digits that each type is sure of. Beyond them lies the noise that would print 0.15f * 100 as 15.000001.
constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;

/// A number's size in decimal digits, so that rounding sees what the designer wrote.
class Digits {
public:
    // Reads the digits and exponent out of scientific notation. With 7 digits, 1234.5 is
    // "1.234500e+03", which gives the digits "1234500" and a point of 3 + 1 = 4. The sign is
    // dropped here and put back by FormatDigits. At least 2 digits are needed, or there would be
    // no decimal point to skip.
    Digits(double value, int significant) {
        const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
        digits = scientific.substr(0, 1) + scientific.substr(2, significant - 1);
        point = std::stoi(scientific.substr(significant + 2)) + 1;
    }

    void Shift(int places) { point += places; }

    void Round(int decimals) {
        // How many leading digits stay. It may be negative or beyond the end, where At reads '0'
        // and nothing is rounded up.
        const int kept = point + decimals;
        const bool up = At(kept) >= '5';
        digits.resize(Clamp<int>(kept, 0, static_cast<int>(digits.size())));
        if (!up) return;
        while (!digits.empty() && digits.back() == '9') digits.pop_back();
        // Every kept digit was a 9, or none was kept, so the carry becomes a new leading 1. To two
        // decimals 9.995 keeps "999", which turns into "1" with the point at 2: 10.00. In the same
        // way 0.005 becomes 0.01.
        if (digits.empty()) {
            digits = "1";
            ++point;
        } else {
            ++digits.back();
        }
    }

    bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

    std::string Whole(int leastDigits, bool grouped) const {
        std::string text;
        // Places count down to 1, the units. Zero has no whole digits of its own, so "#" shows
        // none for it, while a larger leastDigits pads with zeros on the left.
        for (int place = std::max(IsZero() ? 0 : point, leastDigits); place > 0; --place) {
            text += At(point - place);
            // A comma follows places 4, 7 and so on, as in 1,234,567.
            if (grouped && place > 1 && place % 3 == 1) text += ',';
        }
        return text;
    }

    std::string Fraction(int leastDigits, int mostDigits) const {
        std::string text;
        // Takes all the places the picture allows, then drops zeros from the end down to
        // leastDigits. For "0.0##", 2.5 gives "500" and then ".5"; with nothing left the point
        // goes too.
        for (int place = 0; place < mostDigits; ++place) text += At(point + place);
        while (std::ssize(text) > leastDigits && text.back() == '0') text.pop_back();
        return text.empty() ? text : "." + text;
    }

private:
    // Places outside the stored digits read as '0', which supplies the padding on both sides and
    // stands in for nines dropped by Round.
    char At(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }

    std::string digits;
    int point = 0; ///< How many of the digits stand before the point.
};

// The whole text must be a number from -99 to 99. Empty text, spaces or a plus sign give nothing.
std::optional<int> ParseCount(std::string_view text) {
    int count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && count > -100 && count < 100 ? std::optional(count) : std::nullopt;
}

/// "F1", "N0", "P0" and "D2" as the pictures they stand for.
std::string SpellOutPicture(std::string_view picture) {
    if (picture.empty()) return "0." + std::string(20, '#');
    const int letter = std::toupper(static_cast<unsigned char>(picture.front()));
    // A letter alone means one digit for D and two for the others, so "F" is "0.00".
    const std::optional<int> count = picture.size() > 1 ? ParseCount(picture.substr(1)) : letter == 'D' ? 1 : 2;
    // A picture such as "0.00" ends up here, because ".00" is not a count, and is used as it is.
    if (!count || *count < 0) return std::string(picture);
    const std::string zeros(*count, '0');
    switch (letter) {
    case 'D': return zeros.empty() ? "0" : zeros;
    case 'F': return "0." + zeros;
    case 'N': return "#,0." + zeros;
    case 'P': return "#,0." + zeros + "%";
    default: return std::string(picture);
    }
}

std::string FormatDigits(double value, int significant, std::string_view given) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    std::string picture = SpellOutPicture(given);
    const std::size_t first = picture.find_first_of("0#.");
    // With no place for a number, the picture is plain text and is returned alone.
    if (first == std::string::npos) return picture;
    // Only the first run of picture characters takes the number. Whatever follows it is copied as
    // text, even another "0".
    const std::size_t end = std::min(picture.find_first_not_of("0#.,", first), picture.size());
    const std::string number = picture.substr(first, end - first);
    const std::string whole = number.substr(0, number.find('.'));
    const std::string fraction = number.substr(std::min(whole.size() + 1, number.size()));

    Digits digits(value, significant);
    // The shift must precede the rounding: 0.256 with "0%" becomes 25.6 and then "26%".
    if (picture.find('%') != std::string::npos) digits.Shift(2);
    digits.Round(static_cast<int>(fraction.size()));
    // The sign is decided after rounding, so -0.4 with "0" gives "0" and not "-0". It goes before
    // the leading text: -5 with "$0" is "-$5".
    return fmt::format("{}{}{}{}{}", value < 0 && !digits.IsZero() ? "-" : "", picture.substr(0, first),
                       digits.Whole(static_cast<int>(std::ranges::count(whole, '0')), whole.find(',') != whole.npos),
                       digits.Fraction(static_cast<int>(fraction.rfind('0') + 1), static_cast<int>(fraction.size())),
                       picture.substr(end));
}

std::string FormatArgument(const Any& value, std::string_view picture) {
    if (picture.empty()) return value.ToString();
    if (const auto* number = value.TryGet<float>()) return FormatNumber(*number, picture);
    if (const auto* number = value.TryGet<double>()) return FormatNumber(*number, picture);
    if (const auto* number = value.TryGet<int>()) return FormatNumber(static_cast<double>(*number), picture);
    // A 64-bit integer has up to 19 digits, and the 15 used for a double would turn the last ones
    // into zeros.
    if (const auto* number = value.TryGet<std::int64_t>())
        return FormatDigits(static_cast<double>(*number), 19, picture);
    return value.ToString();
}

/// What stands between a pair of braces: "index[,width][:picture]".
std::optional<std::string> FillSlot(std::string_view slot, std::span<const Any> arguments) {
    // For "1,-6:0.0" the head is "1,-6", giving index 1, width -6 and the picture "0.0". Commas
    // after the colon belong to the picture.
    const std::string_view head = slot.substr(0, slot.find(':'));
    const std::size_t comma = head.find(',');
    const std::optional<int> index = ParseCount(head.substr(0, comma));
    const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseCount(head.substr(comma + 1));
    if (!index || !width || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
    const std::string text = FormatArgument(arguments[*index], slot.substr(std::min(head.size() + 1, slot.size())));
    // A negative width pads on the right, a positive one on the left. Longer text is not cut.
    return *width < 0 ? fmt::format("{:<{}}", text, -*width) : fmt::format("{:>{}}", text, *width);
}

} // namespace

std::string FormatWith(std::string_view pattern, std::span<const Any> arguments) {
    std::string text;
    while (!pattern.empty()) {
        const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
        // "{{0}}" comes here as the slot "{0", which has no valid index, so the branch below
        // writes one brace and skips two. The result is "{0}".
        const auto filled = close == pattern.npos ? std::nullopt : FillSlot(pattern.substr(1, close - 1), arguments);
        if (filled) {
            text += *filled;
            pattern.remove_prefix(close + 1);
        } else {
            text += pattern.front();
            pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

std::string FormatNumber(double value, std::string_view picture) {
    return FormatDigits(value, DoubleDigits, picture);
}

// Seven digits hide what widening to double brings out: 0.1f is about 0.10000000149 there but
// prints as 0.1.
std::string FormatNumber(float value, std::string_view picture) {
    return FormatDigits(value, FloatDigits, picture);
}

} // namespace Engine

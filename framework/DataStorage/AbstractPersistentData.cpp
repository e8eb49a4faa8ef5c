/*
 * Converts a loosely typed saved value into the type a reader asks for. ConvertSavedValue lets
 * matching and non-plain types through and hands the rest to ConvertPlain, which reads the input
 * both as a whole number and as a real and picks by the wanted kind. The helpers report failure
 * with an empty result, and ConvertSavedValue turns that into an exception.
 */
#include "framework/DataStorage/AbstractPersistentData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Math/Scalars.h"
#include "engine/Reflection/TypeInfo.h"

namespace Velmora::inline DataStorageSystem {

namespace {

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    // For " 42 " the first kept index is 1 and the last 2, which gives a length of 2.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

template <class Number>
std::optional<Number> ParseSavedNumber(const std::string& written) {
    const std::string text = Trimmed(written);
    const char* end = text.data() + text.size();
    Number number{};
    // from_chars accepts no leading plus, so it is skipped here.
    const auto [stop, error] = std::from_chars(text.data() + (text.starts_with('+') ? 1 : 0), end, number);
    // The whole text must be used up: "12abc" stops at the "a" and yields nothing.
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

std::optional<std::int64_t> ExactInteger(const Any& input) {
    if (const auto* flag = input.TryGet<bool>()) return *flag ? 1 : 0;
    if (const auto* number = input.TryGet<int>()) return *number;
    if (const auto* number = input.TryGet<std::int64_t>()) return *number;
    if (Types::FindEnum(input.Type())) return ReadEnumValue(input.Data());
    return std::nullopt;
}

std::optional<double> AsReal(const Any& input) {
    if (const auto* number = input.TryGet<float>()) return *number;
    if (const auto* number = input.TryGet<double>()) return *number;
    if (const auto* text = input.TryGet<std::string>()) return ParseSavedNumber<double>(*text);
    return ExactInteger(input);
}

std::optional<std::int64_t> AsInteger(const Any& input) {
    // Goes before the real reading, since a double cannot hold every 64-bit integer:
    // 9007199254740993 would come back as 9007199254740992.
    if (const auto exact = ExactInteger(input)) return exact;
    // Text ends here either way, so "12.5" gives nothing, while the double 12.5 goes on and rounds
    // to 12.
    if (const auto* text = input.TryGet<std::string>()) return ParseSavedNumber<std::int64_t>(*text);
    const std::optional<double> real = AsReal(input);
    // The cast is undefined outside this range. The upper bound is exclusive because 2^63 is one
    // too many, and the negated form also turns away NaN, which fails both comparisons.
    if (!real || !(*real >= -0x1p63 && *real < 0x1p63)) return std::nullopt;
    return static_cast<std::int64_t>(RoundHalfEven(*real));
}

std::optional<bool> AsFlag(const Any& input) {
    if (const auto* text = input.TryGet<std::string>()) {
        std::string word = Trimmed(*text);
        // tolower is undefined for negative values other than EOF, hence the step through unsigned
        // char.
        for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        // Text counts as a flag only by these two words, so "1" is refused although the number 1
        // reads as true.
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    }
    const std::optional<double> real = AsReal(input);
    return real ? std::optional(*real != 0) : std::nullopt;
}

/// Nothing when it cannot be done.
Any ConvertPlain(const Any& input, const ValueType& wanted) {
    const std::optional<std::int64_t> whole = AsInteger(input);
    const std::optional<double> real = AsReal(input);
    // 3000000000 is a valid Int64 but too large for an int, so Int and enumerations refuse it
    // instead of wrapping.
    const bool fitsInt = whole && std::in_range<int>(*whole);
    switch (wanted.kind) {
    case ValueKind::Bool: return AsFlag(input) ? Any(*AsFlag(input)) : Any();
    case ValueKind::Int: return fitsInt ? Any(static_cast<int>(*whole)) : Any();
    case ValueKind::Int64: return whole ? Any(*whole) : Any();
    case ValueKind::Float: return real ? Any(static_cast<float>(*real)) : Any();
    case ValueKind::Double: return real ? Any(*real) : Any();
    case ValueKind::String: return real || !input.HasValue() ? Any(input.ToString()) : Any();
    // Only enumerations get here, because the caller returns higher kinds untouched.
    default: return fitsInt ? EnumOf(*wanted.cppType).Boxed(static_cast<int>(*whole)) : Any();
    }
}

} // namespace

Any ConvertSavedValue(const Any& input, const ValueType& wanted) {
    // The comparison relies on Enum being the last of the convertible kinds in ValueKind.
    if (wanted.kind > ValueKind::Enum || input.Type() == *wanted.cppType) return input;
    Any converted = ConvertPlain(input, wanted);
    if (converted.HasValue()) return converted;
    throw std::runtime_error(
        fmt::format("the saved value '{}' cannot be read as {}", input.ToString(), Types::ShortName(*wanted.cppType)));
}

} // namespace Velmora::inline DataStorageSystem

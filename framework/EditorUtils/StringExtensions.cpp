#include "framework/EditorUtils/StringExtensions.h"

#include <algorithm>

#include "engine/Platform/Clipboard.h"

namespace Velmora::inline EditorUtils {
namespace StringExtensions {
namespace {

bool StartsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

/// The byte at which the character with this index begins, or the text's end.
std::size_t OffsetOf(std::string_view text, std::ptrdiff_t character) {
    return std::ranges::find_if(text, [&](char byte) { return StartsCharacter(byte) && character-- <= 0; }) -
           text.begin();
}

char Folded(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

void CopyToClipboard(const std::string& text) {
    Clipboard::SetText(text);
}

std::string MaxLength(std::string_view text, int max) {
    return std::string(text.substr(0, OffsetOf(text, max)));
}

std::string MaxLengthInverse(std::string_view text, int max) {
    return std::string(text.substr(OffsetOf(text, std::ranges::count_if(text, StartsCharacter) - max)));
}

bool ContainsIgnoreCase(std::string_view text, std::string_view pattern) {
    return pattern.empty() || !std::ranges::search(text, pattern, {}, Folded, Folded).empty();
}

} // namespace StringExtensions
} // namespace Velmora::inline EditorUtils

#pragma once

#include <string>
#include <string_view>

#include "framework/Namespaces.h"

namespace Velmora::inline EditorUtils {
namespace StringExtensions {

void CopyToClipboard(const std::string& text);

/// The first, or the last, `max` characters. A character of several bytes is never cut.
std::string MaxLength(std::string_view text, int max);
std::string MaxLengthInverse(std::string_view text, int max);

/// Only the letters A to Z are folded, whatever the locale.
bool ContainsIgnoreCase(std::string_view text, std::string_view pattern);

} // namespace StringExtensions
} // namespace Velmora::inline EditorUtils

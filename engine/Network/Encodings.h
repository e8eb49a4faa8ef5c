#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes are held in strings.

namespace Engine::Base64 {

/// The standard alphabet, padded, on one line.
std::string Encode(std::string_view bytes);

/// Passes over white space. Nothing for a foreign character or wrong padding.
std::optional<std::string> Decode(std::string_view text);

} // namespace Engine::Base64

namespace Engine::Gzip {

std::string Compress(std::string_view bytes);

/// Nothing when the data is damaged or cut short, or would grow beyond `maxBytes`.
std::optional<std::string> Decompress(std::string_view packed, std::size_t maxBytes);

} // namespace Engine::Gzip

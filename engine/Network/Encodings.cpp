/*
 * Converts byte strings to and from Base64 text, and packs and unpacks gzip data with zlib. Both
 * Base64 directions shift input into a small bit buffer and take out whole groups as soon as
 * enough bits are held. The decoders answer nothing for bad input, while a zlib stream that cannot
 * be set up throws.
 */
#include "engine/Network/Encodings.h"

#include <array>
#include <cstdint>
#include <new>

#define ZLIB_CONST
#include <zlib.h>

namespace Engine {
namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int GzipWindowBits = MAX_WBITS + 16; // the 16 asks for a gzip header
constexpr int GzipMemoryLevel = 8;

// The fields left out are zero, which makes zlib use its own allocator.
z_stream StreamOver(std::string_view bytes) {
    return {.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
}

void WriteInto(z_stream& stream, char* buffer, std::size_t size) {
    stream.next_out = reinterpret_cast<Bytef*>(buffer);
    stream.avail_out = static_cast<uInt>(size);
}

} // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int held = 0;
    for (const char byte : bytes) {
        // Without the cast to unsigned, a negative char would overwrite the bits still held with
        // ones.
        bits = bits << 8 | static_cast<std::uint8_t>(byte);
        for (held += 8; held >= 6; held -= 6) text += Base64Digits[bits >> (held - 6) & 63];
    }
    // Fills the last digit up with zero bits. "M" is 77: the loop writes 77 >> 2 = 19, "T", and
    // holds two bits, which become 16, "Q"; padding makes it "TQ==".
    if (held > 0) text += Base64Digits[bits << (6 - held) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string bytes;
    std::uint32_t bits = 0;
    int held = 0;
    int padding = 0;
    for (const char letter : text) {
        if (letter == ' ' || letter == '\t' || letter == '\r' || letter == '\n') continue;
        if (letter == '=') {
            if (++padding > 2) return std::nullopt;
            continue;
        }
        const std::size_t digit = Base64Digits.find(letter);
        // Once padding has begun, only white space and more padding may follow.
        if (digit == std::string_view::npos || padding > 0) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        held += 6;
        if (held >= 8) {
            held -= 8;
            bytes += static_cast<char>(bits >> held);
        }
    }
    // Each sign of padding stands for two bits that are left over.
    return held == 2 * padding ? std::optional(std::move(bytes)) : std::nullopt;
}

std::string Gzip::Compress(std::string_view bytes) {
    z_stream stream = StreamOver(bytes);
    const int started =
        deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, GzipMemoryLevel, Z_DEFAULT_STRATEGY);
    if (started != Z_OK) throw std::bad_alloc();
    // The bound covers the worst case, so the single deflate call below can finish the stream
    // without a loop.
    std::string packed(deflateBound(&stream, stream.avail_in), '\0');
    WriteInto(stream, packed.data(), packed.size());
    deflate(&stream, Z_FINISH);
    packed.resize(stream.total_out);
    deflateEnd(&stream);
    return packed;
}

std::optional<std::string> Gzip::Decompress(std::string_view packed, std::size_t maxBytes) {
    z_stream stream = StreamOver(packed);
    if (inflateInit2(&stream, GzipWindowBits) != Z_OK) throw std::bad_alloc();
    std::string bytes;
    std::array<char, 16'384> chunk;
    int status = Z_OK;
    // Input that is cut short ends the loop too, as inflate reports an error once it can make no
    // progress. The output may pass the limit by at most one chunk before the check stops it.
    while (status == Z_OK && bytes.size() <= maxBytes) {
        WriteInto(stream, chunk.data(), chunk.size());
        status = inflate(&stream, Z_NO_FLUSH);
        bytes.append(chunk.data(), chunk.size() - stream.avail_out);
    }
    inflateEnd(&stream);
    return status == Z_STREAM_END && bytes.size() <= maxBytes ? std::optional(std::move(bytes)) : std::nullopt;
}

} // namespace Engine

#pragma once

#include <string>

/// The device's protected store of sign-in secrets: a file in the data folder that only its owner can read. Nothing
/// here is ever logged. A run without a data folder keeps them in memory.
namespace Engine::Credentials {

/// Empty when there is none.
std::string Get(const std::string& key);

/// Written to the disk before it returns.
void Set(const std::string& key, const std::string& secret);
void Delete(const std::string& key);

} // namespace Engine::Credentials

/// Bytes from the operating system's cryptographic source.
namespace Engine::SecureRandom {

std::string Bytes(std::size_t count);

/// `count` random bytes as lower-case hexadecimal text.
std::string HexToken(std::size_t count);

} // namespace Engine::SecureRandom

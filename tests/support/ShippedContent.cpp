/*
 * Reads shipped files as text and edits or searches them. A failed expectation marks the test as
 * failed but does not stop it, so each function still returns a value.
 */
#include "tests/support/ShippedContent.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/Core/Device.h"

namespace Testing {

std::string Shipped(const std::string& path) {
    std::ifstream file(Engine::Device::FindContentFolder() / path);
    EXPECT_TRUE(file) << path;
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

std::string LineOf(const std::string& text, const std::string& part) {
    const std::size_t at = text.find(part);
    EXPECT_NE(at, std::string::npos) << part;
    return std::to_string(1 + std::count(text.begin(), text.begin() + std::min(at, text.size()), '\n'));
}

} // namespace Testing

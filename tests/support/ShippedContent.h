#pragma once

#include <string>

namespace Testing {

/// A shipped content file as it stands, for a test to change and load in its place.
std::string Shipped(const std::string& path);

/// `text` with the first `from` replaced by `to`; a `from` that it lacks fails the test.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

/// The line, from 1, on which `text` first has `part`: mistakes name lines of files that content may lengthen.
std::string LineOf(const std::string& text, const std::string& part);

} // namespace Testing

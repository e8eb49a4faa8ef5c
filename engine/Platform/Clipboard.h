#pragma once

#include <string>

/// The system's copy buffer. Headless, the text is only remembered.
namespace Engine::Clipboard {

void SetText(const std::string& text);

/// What the game put there last.
const std::string& LastText();

} // namespace Engine::Clipboard

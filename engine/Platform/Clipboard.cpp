/*
 * Remembers the last text set and, unless headless, also hands it to SDL, so LastText doesn't show
 * what other programs have copied since.
 */
#include "engine/Platform/Clipboard.h"

#include <SDL.h>

#include "engine/Core/Runtime.h"
#include "engine/Core/Service.h"

namespace Engine::Clipboard {

namespace {

struct CopiedText {
    std::string text;
};

} // namespace

void SetText(const std::string& text) {
    Service<CopiedText>().text = text;
    if (!Runtime::Settings().headless) SDL_SetClipboardText(text.c_str());
}

const std::string& LastText() {
    return Service<CopiedText>().text;
}

} // namespace Engine::Clipboard

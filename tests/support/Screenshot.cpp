#include "tests/support/Screenshot.h"

#include <cstdlib>

#include "engine/Platform/Window.h"
#include "engine/Render/Graphics.h"

namespace Testing {

void AttachDevice() {
    // One context serves every test of the process. It is never closed: unloading the driver would turn what the
    // driver keeps for itself into leaks.
    static Engine::Window& window = *new Engine::Window({.size = {1, 1}, .offscreen = true});
    window.Attach();
}

Engine::Picture Screenshot() {
    AttachDevice();
    return Engine::Graphics::Capture();
}

void SaveScreenshot(const std::string& name) {
    const char* const folder = std::getenv("QUORVANE_SCREENSHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    Screenshot().SavePng(std::filesystem::path(folder) / (name + ".png"));
}

} // namespace Testing

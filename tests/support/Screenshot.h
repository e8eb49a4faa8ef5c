#pragma once

#include <ostream>
#include <string>

#include "engine/Render/Picture.h"

namespace Testing {

/// Gives the running engine an offscreen graphics device. Only what must compute before the first screenshot needs it.
void AttachDevice();

/// What the screen would show now, at `Screen::Size`. Any error of the device is logged, and so fails the test.
Engine::Picture Screenshot();

/// Writes a screenshot as `<name>.png` into the folder that QUORVANE_SCREENSHOTS names. Without that it costs nothing.
void SaveScreenshot(const std::string& name);

} // namespace Testing

namespace Engine {

inline void PrintTo(const Color32& color, std::ostream* out) {
    *out << '#' << color.ToColor().ToHex();
}

} // namespace Engine

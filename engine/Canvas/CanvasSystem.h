#pragma once

#include "engine/Canvas/Drawing/CanvasPainter.h"
#include "engine/Canvas/WidgetList.h"

namespace Engine {

/// Gives the screen's canvases their part in each frame: touches, fitting and layout, drawing.
class CanvasSystem {
public:
    CanvasSystem();

private:
    void Draw(DrawQueue& queue);

    WidgetList visible{WidgetList::Purpose::Drawing};
    CanvasPainter painter;
};

} // namespace Engine

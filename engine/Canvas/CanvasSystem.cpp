/*
 * Hooks canvases into the frame: fitting and layout in the layout phase, drawing when the overlay
 * is drawn.
 */
#include "engine/Canvas/CanvasSystem.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/Pointer/PointerRouter.h"
#include "engine/Core/Frame.h"
#include "engine/Core/LiveList.h"
#include "engine/Render/Graphics.h"

namespace Engine {

CanvasSystem::CanvasSystem() {
    Service<PointerRouter>();
    Frame::On(Phase::Layout).Add(nullptr, [] {
        // Fitting comes first, because it sets the sizes that the layout groups then share out.
        Running<Canvas>().ForEach([](Canvas& canvas) { canvas.FitScreen(); });
        Layout::RebuildDirty();
    });
    Graphics::OnOverlay().Add(nullptr, [this](DrawQueue& queue) { Draw(queue); });
}

void CanvasSystem::Draw(DrawQueue& queue) {
    painter.Paint(visible.Gather(), queue);
}

} // namespace Engine

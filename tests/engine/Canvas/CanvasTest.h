#pragma once

#include "engine/Canvas/Canvas.h"
#include "engine/Render/DrawQueue.h"
#include "engine/Render/Graphics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Touch.h"

namespace Testing {

/// A screen of 1280 by 720 with one canvas on it.
class CanvasTest : public EngineTest {
protected:
    /// `children` is the YAML of the canvas's children, and `entries` that of anything they refer to.
    Engine::SceneObject& Show(const std::string& children, const std::string& entries = "") {
        Load("screen:\n  base: ui/kit/screen\n  children: {" + children + "}\n" + entries);
        Engine::SceneObject& screen = Spawn("screen");
        Step();
        return screen;
    }

    template <class T>
    static T& The(std::string_view path) {
        return *Engine::Ref<T>(FindWidget(path).GetComponent<T>());
    }

    /// What the canvases would draw now.
    const Engine::DrawQueue& Drawn() {
        queue.Begin(nullptr);
        Engine::Graphics::OnOverlay().Invoke(queue);
        return queue;
    }

    Touch finger{*this};

private:
    Engine::DrawQueue queue;
};

/// Matches the rectangle, or the path of a widget, that covers these pixels.
MATCHER_P4(Covers, x, y, width, height, "") {
    Engine::Rect rect;
    if constexpr (std::is_convertible_v<decltype(arg), std::string_view>) {
        rect = FindWidget(arg).ScreenRect();
    } else {
        rect = arg;
    }
    *result_listener << "covers " << rect.x << ", " << rect.y << ", " << rect.width << ", " << rect.height;
    return Engine::Distance(rect.Min(), Engine::Vec2(x, y)) < 0.01f &&
           Engine::Distance(rect.Size(), Engine::Vec2(width, height)) < 0.01f;
}

} // namespace Testing

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Canvas/RectTransform.h"
#include "tests/support/Sandbox.h"

namespace Testing {

/// The active rectangle whose path ends with `path`, such as "Buttons/Yes". Throws unless there is exactly one.
Engine::RectTransform& FindWidget(std::string_view path);

/// Every active rectangle whose path ends so, in the order of the canvases.
std::vector<Engine::RectTransform*> FindWidgets(std::string_view path);

/// Whether there is such a rectangle, and a finger on its middle would reach it, or something in it, that may answer.
bool CanTouch(std::string_view path);

/// What the first label on or below that rectangle shows.
std::string TextOf(std::string_view path);

/// A player's finger, which goes through the real input and hit test. Each step runs frames of the sandbox.
/// Positions and distances are screen pixels.
class Touch {
public:
    explicit Touch(Sandbox& engine, int pointerId = 0) : sandbox(engine), id(pointerId) {}

    /// On the middle of the widget of that path. Throws, naming what is in the way, when it cannot be touched.
    void Press(std::string_view path);
    void Tap(std::string_view path);
    void Drag(std::string_view path, Engine::Vec2 by, int frames = 10);

    /// On whatever is there.
    void PressAt(Engine::Vec2 point);
    void TapAt(Engine::Vec2 point);

    void MoveBy(Engine::Vec2 by, int frames = 1);
    void Release();

private:
    Sandbox& sandbox;
    int id;
    Engine::Vec2 position;
};

} // namespace Testing

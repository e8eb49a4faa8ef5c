#pragma once

#include <vector>

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Canvas/WidgetList.h"
#include "engine/Input/Input.h"

namespace Engine {

class RectTransform;

/// What a touch meets.
struct WidgetHit {
    Widget* widget = nullptr; ///< Null when it meets nothing.
    bool interactable = false;
    bool hearsKeys = false;
};

/// The frontmost widget that takes a touch at that point of the screen.
WidgetHit HitTest(Vec2 screen);

/// Whether a key may stand in for a finger on the rectangle: a finger at its middle would touch it or what it holds,
/// and keys are heard there. So a key does nothing where a shade or another screen covers its button.
bool ReachedByKeys(const RectTransform& rect);

/// Turns the changes of pointers into calls on the handlers of `PointerHandlers.h`.
class PointerRouter {
public:
    PointerRouter();

private:
    struct Touch {
        PointerData pointer;
        Ref<SceneObject> pressed;
        Ref<SceneObject> dragged;
        float dragDistance = 0; ///< The pixels it has to move before it drags.
        bool dragging = false;
    };

    void Route();
    void Begin(const PointerChange& change);
    static void Move(Touch& touch, Vec2 position);
    void End(int id, bool cancelled);
    Touch* Find(int id);

    std::vector<Touch> touches;
};

} // namespace Engine

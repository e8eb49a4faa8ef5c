/*
 * Turns an action into a press and release at the middle of the button, sent through the same
 * input as fingers, so the button needs no code for keys.
 */
#include "engine/Canvas/Pointer/KeyShortcut.h"

#include "engine/Canvas/Pointer/PointerRouter.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Input/Input.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(KeyShortcut, Component) {
    FIELD(action).Required();
    type.Shorthand("action");
}

void KeyShortcut::Tap() {
    constexpr int KeyboardPointer = -2; // no finger and no mouse has it
    const auto& rect = dynamic_cast<const RectTransform&>(GetTransform());
    if (!ReachedByKeys(rect)) return;
    // The same point that the check above tested, so the tap lands on what was found there.
    const Vec2 middle = rect.ScreenRect().Center();
    for (const PointerPhase phase : {PointerPhase::Down, PointerPhase::Up})
        Input::Pointer({KeyboardPointer, phase, middle});
}

} // namespace Engine

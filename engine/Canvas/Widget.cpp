/*
 * Checks that a widget has a RectTransform beside it and passes its layout changes on to Layout.
 */
#include "engine/Canvas/Widget.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Reflection/Describe.h"

namespace Engine {

ENGINE_TYPE(Widget, Behaviour) {}

void Widget::Validate(Validation& check) const {
    if (!GetComponent<RectTransform>()) check.Fail("", "a widget needs a RectTransform on its object");
}

void Widget::SetLayoutDirty() const {
    // On a plain Transform there is nothing to mark.
    if (auto* rect = dynamic_cast<RectTransform*>(&GetTransform())) Layout::MarkDirty(*rect);
}

} // namespace Engine

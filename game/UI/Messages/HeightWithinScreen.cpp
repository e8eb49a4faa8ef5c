/*
 * Reports the content's preferred height, limited by the outermost parent rect.
 */
#include "game/UI/Messages/HeightWithinScreen.h"

#include <algorithm>

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Reflection/Describe.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(HeightWithinScreen, LayoutGroup) {
    FIELD(content).Required();
    FIELD(margin);
}

LayoutSize HeightWithinScreen::Measure(int axis) {
    if (axis == 0) return {};
    const RectTransform* screen = &GetRectTransform();
    while (const RectTransform* parent = screen->ParentRect()) screen = parent;
    const float wanted = Layout::MeasureContent(*content, 1).preferred;
    // With a screen of 1000 and a margin of 200, content of 1500 gets 800. The inner max keeps the
    // upper bound from dropping below 0, which clamp does not allow.
    const float height = std::clamp(wanted, 0.0f, std::max(0.0f, screen->Size().y - margin));
    return {.min = height, .preferred = height};
}

} // namespace Quorvane2::inline UI

#pragma once

#include "engine/Canvas/Layout/LayoutGroup.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

/// Makes a scroll view as high as its content wants, but never higher than the screen less `margin`, so that what is
/// around it stays in view. It is a layout so that a change of the content reaches the layouts around it; the content
/// keeps the place that the scroll view gives it, and its own size.
class HeightWithinScreen : public LayoutGroup {
public:
    LayoutSize Measure(int axis) override;
    void Arrange(int /*axis*/) override {}

private:
    DESCRIBED(HeightWithinScreen);

    Ref<RectTransform> content;
    float margin = 0;
};

} // namespace Quorvane2::inline UI

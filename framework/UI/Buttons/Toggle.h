#pragma once

#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Velmora::inline UI {

/// The face of a switch. It keeps no state and takes no touches.
class Toggle : public BaseMono {
public:
    void SetState(bool isOn, bool animate);

private:
    DESCRIBED(Toggle);

    Ref<Image> background;
    Ref<RectTransform> thumb;
    Ref<Sprite> onSprite;
    Ref<Sprite> offSprite;
    Ref<Label> onText;
    Ref<Label> offText;
    Vec2 offThumbPos{0};
    Vec2 onThumbPos{0};
};

} // namespace Velmora::inline UI

#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Velmora::inline UI {

/// One choice of a `RadioButtonGroup`. Content binds its button to `OnClick`.
class RadioButtonElement : public Behaviour {
public:
    void OnClick();

    /// The knot is hidden in a state that has no sprite.
    void SetState(bool state);

    Signal<RadioButtonElement&> OnClickEvent;

private:
    DESCRIBED(RadioButtonElement);

    Ref<Sprite> onSprite;
    Ref<Sprite> offSprite;
    Ref<Image> targetKnotImage;
};

class RadioButtonGroup : public BaseMono {
public:
    int CurrentValue() const { return _selectedValue; }

    /// As if that element were clicked. Throws when there is none.
    void SetValue(int value) { OnRadioClick(*elements.at(value)); }

    void ListenEvents() override;
    void StopListenEvents() override;

    /// Gets the new index, while `CurrentValue` is still the old one.
    Signal<int> OnValueChanged;

private:
    DESCRIBED(RadioButtonGroup);

    void OnRadioClick(RadioButtonElement& clickedElement);

    std::vector<Ref<RadioButtonElement>> elements;
    int _selectedValue = 0;
};

} // namespace Velmora::inline UI

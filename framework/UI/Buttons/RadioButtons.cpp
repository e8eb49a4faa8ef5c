/*
 * Keeps one element of a group lit. A click travels from the element through `OnClickEvent` to
 * `OnRadioClick`, which announces a changed index and then sets the state of the elements.
 */
#include "framework/UI/Buttons/RadioButtons.h"

#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {

ENGINE_TYPE(RadioButtonElement, Behaviour) {
    FIELD(onSprite);
    FIELD(offSprite);
    FIELD(targetKnotImage).Required();
    METHOD(OnClick);
}

ENGINE_TYPE(RadioButtonGroup, BaseMono) {
    FIELD(elements);
    METHOD(SetValue);
}

void RadioButtonElement::OnClick() {
    OnClickEvent.Invoke(*this);
    // Lights the element even when no group is listening; after a group has handled the click, it
    // repeats the same state.
    SetState(true);
}

void RadioButtonElement::SetState(bool state) {
    Sprite* sprite = (state ? onSprite : offSprite).Get();
    targetKnotImage->SetSprite(sprite);
    targetKnotImage->GetSceneObject().SetActive(sprite != nullptr);
}

void RadioButtonGroup::ListenEvents() {
    for (const Ref<RadioButtonElement>& element : elements) {
        element->OnClickEvent.Add(this, &RadioButtonGroup::OnRadioClick);
    }
}

void RadioButtonGroup::StopListenEvents() {
    for (const Ref<RadioButtonElement>& element : elements) {
        if (element) element->OnClickEvent.Remove(this, &RadioButtonGroup::OnRadioClick);
    }
}

void RadioButtonGroup::OnRadioClick(RadioButtonElement& clickedElement) {
    for (int index = 0; index < std::ssize(elements); ++index) {
        const bool on = elements[index] == &clickedElement;
        // Clicking the selected element again announces nothing, but the states are still applied.
        // Listeners run in mid-loop: going from 0 to 2, elements 0 and 1 are already off and 2 is
        // not yet lit.
        if (on && index != _selectedValue) {
            OnValueChanged.Invoke(index);
            _selectedValue = index;
        }
        elements[index]->SetState(on);
    }
}

} // namespace Velmora::inline UI

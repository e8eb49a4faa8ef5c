/*
 * Sets the texts, the background and the thumb from the arguments alone, so the caller holds the
 * state and calls again when it changes. Just the thumb slides; the rest switches at once.
 */
#include "framework/UI/Buttons/Toggle.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float ThumbSlideSeconds = 0.15f;

} // namespace

ENGINE_TYPE(Toggle, BaseMono) {
    FIELD(background).Required();
    FIELD(thumb).Required();
    FIELD(onSprite);
    FIELD(offSprite);
    FIELD(onText).Required();
    FIELD(offText).Required();
    FIELD(offThumbPos);
    FIELD(onThumbPos);
}

void Toggle::SetState(bool isOn, bool animate) {
    onText->GetSceneObject().SetActive(isOn);
    offText->GetSceneObject().SetActive(!isOn);
    background->SetSprite((isOn ? onSprite : offSprite).Get());
    // Needed without animation too: a slide still running would move the thumb away from where it
    // is placed.
    Tweens::Kill(this);
    const Vec2 target = isOn ? onThumbPos : offThumbPos;
    if (animate) {
        Tweens::AnchoredPosition(*thumb, target, ThumbSlideSeconds).SetTarget(this);
    } else {
        thumb->SetAnchoredPosition(target);
    }
}

} // namespace Velmora::inline UI

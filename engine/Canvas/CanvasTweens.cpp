/*
 * Builds tweens for canvas components by handing a getter, a setter, an end value and a duration
 * to `Property`. Whole values use the component's own accessors, while a single axis of a position
 * goes through a shared helper.
 */
#include "engine/Canvas/CanvasTweens.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Text/WorldText.h"
#include "engine/Canvas/Widgets/Image.h"

namespace Engine::Tweens {
namespace {

// The axis is 0 for x and 1 for y. Both lambdas hold it by value, because the tween outlives this
// call.
Tween TweenAnchoredAxis(RectTransform& rect, int axis, float to, float seconds) {
    const auto get = [axis](RectTransform* target) { return target->AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform* target, float value) {
        // The position is read afresh at each step and only one axis is replaced, so an x tween
        // and a y tween can run on the same rectangle together.
        Vec2 position = target->AnchoredPosition();
        position[axis] = value;
        target->SetAnchoredPosition(position);
    };
    return Property(rect, get, set, to, seconds);
}

} // namespace

Tween AnchoredPosition(RectTransform& rect, Vec2 to, float seconds) {
    return Property(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween AnchoredX(RectTransform& rect, float to, float seconds) {
    return TweenAnchoredAxis(rect, 0, to, seconds);
}

Tween AnchoredY(RectTransform& rect, float to, float seconds) {
    return TweenAnchoredAxis(rect, 1, to, seconds);
}

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return Property(group, &CanvasGroup::Alpha, &CanvasGroup::SetAlpha, alpha, seconds);
}

Tween Fade(Graphic& graphic, float alpha, float seconds) {
    return Property(graphic, &Graphic::Alpha, &Graphic::SetAlpha, alpha, seconds);
}

Tween Fade(WorldText& text, float alpha, float seconds) {
    return Property(text, &WorldText::Alpha, &WorldText::SetAlpha, alpha, seconds);
}

Tween FillAmount(Image& image, float to, float seconds) {
    return Property(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

} // namespace Engine::Tweens

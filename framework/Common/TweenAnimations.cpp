/*
 * Runs tweens between enabling and disabling. For the looping kinds, the base class drives the
 * order: it kills the old tween, lets Begin record the value at rest and create the new one, then
 * applies the shared settings. Disabling kills the tween before the value is restored, so the
 * tween cannot overwrite it. The shake and the drag build their own tweens, with the component as
 * the target to kill by.
 */
#include "framework/Common/TweenAnimations.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline Common {

ENGINE_TYPE(LoopingAnimation, BaseMono) {
    FIELD(duration).AtLeast(0);
    FIELD(ease);
    FIELD(loopCount).AtLeast(-1);
    FIELD(from);
}

ENGINE_TYPE(BlinkAnimation, LoopingAnimation) {
    FIELD(fade);
    FIELD(unscaledDeltaTime);
    FIELD(img).Required();
}

ENGINE_TYPE(PulseAnimation, LoopingAnimation) {
    FIELD(scale);
    FIELD(unscaledDeltaTime);
}

ENGINE_TYPE(PulseAnimationVector3, LoopingAnimation) {
    FIELD(scale);
}

ENGINE_TYPE(MoveRectTransformAnimation, LoopingAnimation) {
    FIELD(pos);
    FIELD(loopType);
}

ENGINE_TYPE(ShakeRotateAnimation, BaseMono) {
    FIELD(angle);
    FIELD(duration).AtLeast(0);
    FIELD(interval).AtLeast(0);
    FIELD(ease);
}

ENGINE_TYPE(DragToMove, BaseMono) {
    FIELD(path).Required();
    FIELD(hand).Required();
}

void LoopingAnimation::DoEnable() {
    // Has to come before Begin, or a tween still running could change the value that is recorded
    // as the one at rest.
    Tweens::Kill(this);
    const Tween tween = Begin();
    if (from) tween.From();
    // Zero leaves the tween at its single pass. With the yoyo type, 2 means once out and once
    // back.
    if (loopCount != 0) tween.SetLoops(loopCount, loopType);
    tween.SetEase(ease).SetUnscaled(unscaledDeltaTime).SetTarget(this);
}

void LoopingAnimation::DoDisable() {
    Tweens::Kill(this);
    Restore();
}

Tween BlinkAnimation::Begin() {
    originalFade = img->GetColor();
    // The fade is a share of the alpha at rest: 0.5 of an alpha of 0.8 ends at 0.4.
    return Tweens::Fade(*img, fade * originalFade.a, duration);
}

void BlinkAnimation::Restore() {
    if (img) img->SetColor(originalFade);
}

Tween PulseAnimation::Begin() {
    originalScale = GetTransform().LocalScale();
    return Tweens::Scale(GetTransform(), originalScale * scale, duration);
}

Tween PulseAnimationVector3::Begin() {
    originalScale = GetTransform().LocalScale();
    // Multiplies axis by axis, so (1.2, 1, 1) widens the object without making it taller.
    return Tweens::Scale(GetTransform(), originalScale * scale, duration);
}

RectTransform& MoveRectTransformAnimation::GetRectTransform() const {
    // Throws `std::bad_cast` when the object has a plain transform.
    return dynamic_cast<RectTransform&>(GetTransform());
}

Tween MoveRectTransformAnimation::Begin() {
    originalPos = GetRectTransform().AnchoredPosition();
    // The end is the position itself, not an offset from the one at rest.
    return Tweens::AnchoredPosition(GetRectTransform(), pos, duration);
}

void MoveRectTransformAnimation::Restore() {
    GetRectTransform().SetAnchoredPosition(originalPos);
}

void ShakeRotateAnimation::DoEnable() {
    Transform& transform = GetTransform();
    originalRotation = transform.LocalRotation();
    Tweens::Kill(this);
    // With the default values a pass takes 0.1 + 0.1 + 0.5 = 0.7 seconds. Yoyo runs every second
    // pass backwards, so it begins with its wait: two waits meet to make a full second, and then
    // two tilts follow each other directly.
    TweenSequence(this)
        .Append(Tweens::Rotate(transform, originalRotation * AngleAxis(angle, Axis::Back), duration).SetEase(ease))
        .Append(Tweens::Rotate(transform, originalRotation, duration).SetEase(ease))
        .AppendInterval(interval)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
}

void ShakeRotateAnimation::DoDisable() {
    Tweens::Kill(this);
    GetTransform().SetLocalRotation(originalRotation);
}

void DragToMove::DoEnable() {
    constexpr float SecondsPerPass = 2;
    Tweens::Kill(this);
    // Throws on an empty path, which is why Validate asks for a point.
    hand->SetAnchoredPosition(path.at(0)->AnchoredPosition());
    std::vector<Vec3> points;
    points.reserve(path.size());
    // Positions are copied at enabling, so moving a point later does not change the running path.
    for (const Ref<RectTransform>& point : path) points.push_back(point->Position());
    Tweens::Path(*hand, points, SecondsPerPass).SetEase(Ease::Linear).SetLoops(-1).SetUnscaled().SetTarget(this);
}

void DragToMove::Validate(Validation& check) const {
    check.Require(!path.empty(), "path", "needs a point");
}

} // namespace Velmora::inline Common

/*
 * Slides the front layer on a press and puts it back at `offset` on release. A plain button clicks
 * at the release, a hold button in each `Tick` of the press.
 */
#include "framework/UI/Buttons/TwoLayerButton.h"

#include "engine/Canvas/CanvasTweens.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"

namespace Velmora::inline UI {
namespace {

constexpr float FrontSlideSeconds = 0.15f;

} // namespace

ENGINE_ENUM(TwoLayerButton::Type, Vertical, Horizontal);

ENGINE_TYPE(TwoLayerButton, BaseMono) {
    FIELD(ease);
    FIELD(front);
    FIELD(offset);
    FIELD(slideType); // in content, `type` names a class
    FIELD(hold);
    FIELD(isInteractable);
    FIELD(m_OnClick);
    METHOD(SetInteractable);
}

RectTransform* TwoLayerButton::FrontRect() const {
    return front ? &front->GetRectTransform() : nullptr;
}

void TwoLayerButton::Tick() {
    if (hold && clicking && isInteractable) m_OnClick.Invoke();
}

void TwoLayerButton::OnPointerDown(const PointerData&) {
    if (!isInteractable) return;
    clicking = true;
    Tweens::Kill(this);
    if (!front) return;
    // One axis goes to 0 and the other keeps its resting value: an offset of (4, 10) gives (4, 0)
    // when vertical and (0, 10) when horizontal.
    const Vec2 pressed = slideType == Type::Vertical ? Vec2(offset.x, 0) : Vec2(0, offset.y);
    Tweens::AnchoredPosition(*FrontRect(), pressed, FrontSlideSeconds).SetEase(ease).SetUnscaled().SetTarget(this);
}

void TwoLayerButton::OnPointerUp(const PointerData& pointer) {
    if (!hold && isInteractable && !pointer.cancelled) m_OnClick.Invoke();
    // Runs for a cancelled or non-interactable press as well, so the front does not stay pressed.
    Release();
}

void TwoLayerButton::Release() {
    clicking = false;
    if (!front) return;
    Tweens::Kill(this);
    FrontRect()->SetAnchoredPosition(offset);
}

} // namespace Velmora::inline UI

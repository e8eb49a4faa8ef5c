/*
 * Turns presses into clicks and shrinks the control meanwhile. A press arms `isClick`; the release
 * and the pointer click both go through `ClickOnce`, which uses it up, so one press clicks once. A
 * hold button skips that path and clicks from `EarlyTick` until the release.
 */
#include "framework/UI/Buttons/RippleButton.h"

#include "engine/Core/Time.h"
#include "engine/Reflection/Describe.h"
#include "engine/Tween/Tween.h"
#include "framework/Feedbacks/Feedback.h"

namespace Velmora::inline UI {
namespace {

constexpr float ButtonShrinkSeconds = 0.1f;
constexpr float RectShrinkSeconds = 0.15f;
constexpr float ShortPressSeconds = 0.5f;

} // namespace

ENGINE_TYPE(ShrinkingControl, BaseMono) {
    FIELD(ease);
    FIELD(scale);
    FIELD(isInteractable);
    METHOD(SetInteractable);
}

ENGINE_TYPE(RippleButton, ShrinkingControl) {
    FIELD(isHold);
    FIELD(m_OnClick);
    FIELD(m_OnDown);
    FIELD(m_OnUp);
    FIELD(tapFeedback);
}

ENGINE_TYPE(RippleRect, ShrinkingControl) {
    METHOD(OnPointerDown);
    METHOD(OnPointerUp);
}

void ShrinkingControl::Shrink(float seconds) {
    Tweens::Kill(this);
    // Scales from `originScale`, not from the present scale, so repeated presses do not add up.
    // The target lets `Kill` find the tween.
    Tweens::Scale(GetTransform(), originScale * scale, seconds).SetEase(ease).SetUnscaled().SetTarget(this);
}

void ShrinkingControl::ResetScale() {
    Tweens::Kill(this);
    GetTransform().SetLocalScale(originScale);
}

// Clears what a press cut short by disabling left behind; otherwise a hold button would go on
// clicking.
void RippleButton::DoEnable() {
    ShrinkingControl::DoEnable();
    isHolding = false;
    isClick = false;
    lastTimeClick = 0;
}

void RippleButton::EarlyTick() {
    if (isHold && isHolding) Click();
}

void RippleButton::OnPointerDown(const PointerData&) {
    if (!IsInteractable()) return;
    isHolding = true;
    lastTimeClick = Time::UnscaledNow();
    isClick = true;
    m_OnDown.Invoke();
    // Switched off by that, it would hear of no release and come back shrunk.
    if (IsActiveAndEnabled()) Shrink(ButtonShrinkSeconds);
}

void RippleButton::OnPointerUp(const PointerData& pointer) {
    // Cleared before the check, so a button made non-interactable during the press still stops
    // holding.
    isHolding = false;
    if (IsInteractable()) {
        m_OnUp.Invoke();
        if (!pointer.cancelled) {
            // Lets a short press click even when it ends beside the button: released after 0.4 s
            // it clicks, after 0.6 s it is left to `OnPointerClick`.
            if (Time::UnscaledNow() - lastTimeClick <= ShortPressSeconds) ClickOnce();
            if (tapFeedback) tapFeedback->Play();
        }
    }
    ResetScale();
}

void RippleButton::OnPointerClick(const PointerData&) {
    if (IsInteractable()) ClickOnce();
}

void RippleButton::ClickOnce() {
    if (!isHold && std::exchange(isClick, false)) Click();
}

void RippleButton::Click() {
    m_OnClick.Invoke();
    clicked.Invoke();
}

void RippleRect::OnPointerDown() {
    if (IsInteractable()) Shrink(RectShrinkSeconds);
}

} // namespace Velmora::inline UI

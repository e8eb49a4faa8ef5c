#pragma once

#include "engine/Canvas/Pointer/PointerHandlers.h"
#include "engine/Core/Signal.h"
#include "engine/Math/Curve.h"
#include "engine/Reflection/Callbacks.h"
#include "framework/Core/BaseMono.h"

namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Velmora::inline UI {

/// Shrinks while it is pressed.
class ShrinkingControl : public BaseMono {
public:
    bool IsInteractable() const { return isInteractable; }
    void SetInteractable(bool value) { isInteractable = value; }

    void DoEnable() override { originScale = GetTransform().LocalScale(); }
    void DoDisable() override { ResetScale(); }

protected:
    explicit ShrinkingControl(float pressedScale) : scale(pressedScale) {}

    void Shrink(float seconds);
    void ResetScale();

private:
    DESCRIBED(ShrinkingControl);

    Ease ease = Ease::OutQuint;
    float scale;
    bool isInteractable = true;

    Vec3 originScale{1};
};

/// The usual button. Let go over it, it always clicks; let go beside it, only after a short press.
/// It is touched through an image on or below it.
class RippleButton : public ShrinkingControl, public IPressHandler {
public:
    RippleButton() : ShrinkingControl(0.95f) { earlyTick = true; }

    /// For code. It is raised after the callbacks of the content.
    Signal<>& OnClick() { return clicked; }

    void DoEnable() override;
    void EarlyTick() override;

    void OnPointerDown(const PointerData&) override;
    void OnPointerUp(const PointerData& pointer) override;
    void OnPointerClick(const PointerData&) override;

private:
    DESCRIBED(RippleButton);

    void ClickOnce();
    void Click();

    bool isHold = false; ///< Clicks in every frame of the press, and not at its end.
    Callbacks<> m_OnClick;
    Callbacks<> m_OnDown;
    Callbacks<> m_OnUp;
    Ref<Feedback> tapFeedback;

    Signal<> clicked;
    bool isHolding = false;
    bool isClick = false; ///< This press has not clicked yet.
    float lastTimeClick = 0;
};

/// Only the shrinking, for something that handles its own touches. Content binds the two methods.
class RippleRect : public ShrinkingControl {
public:
    RippleRect() : ShrinkingControl(0.9f) {}

    void OnPointerDown();
    void OnPointerUp() { ResetScale(); }
};

} // namespace Velmora::inline UI

#pragma once

#include "engine/Core/Any.h"
#include "engine/Math/Curve.h"
#include "framework/Core/BaseMono.h"

namespace Engine {
class Canvas;
class CanvasGroup;
} // namespace Engine

namespace Velmora::inline Feedbacks {
class Feedback;
}

namespace Velmora::inline UI {

class BasePopupController;

/// A view that is opened on request and stacked by a `BasePopupController`. Its object has a canvas and a canvas group.
/// It animates on unscaled time. A hook may show or dismiss popups, this one included.
class BasePopup : public BaseMono {
public:
    /// Asks the controller to dismiss it, animated.
    virtual void Close();

    void TestShowDismissCurrent();
    void TestShowPauseCurrent();
    void TestShowDoNothing();

    BasePopupController& Controller() const { return *controller; }

    /// True while it is the top of the stack.
    bool IsShowing() const { return isShowing; }
    bool FreezeTime() const { return freezeTime; }
    float Depth() const { return depth; }

    using BaseMono::Initialize;

    void Validate(Validation& check) const override;

protected:
    /// Once, when the controller takes it on. Its object is switched off by then.
    virtual void Setup() {}

    /// The first step of a show, before its object is switched on. An override calls this, which plays the feedback.
    virtual void BeforeShow(const Any& data);

    /// In every show and resume, between switching its object on and animating.
    virtual void AfterActivated() {}
    virtual void AfterShown() {}
    virtual void BeforeDismiss() {}
    virtual void AfterDismissed() {}

    /// Another popup is shown over it, and it stays in view.
    virtual void BeforePauseNothing() {}
    virtual void BeforePause() {}
    virtual void AfterPaused() {}
    virtual void BeforeResume() {}
    virtual void AfterResumed() {}

    /// It was asked for while it is the top already.
    virtual void TriggerShowWhenAlreadyShown(const Any& /*data*/) {}

    Ref<Transform> animatedGroup; ///< What grows and shrinks.
    float duration = 0.2f;
    Ease ease = Ease::OutBack;
    bool freezeTime = true; ///< Game time stands still while it is in the stack.
    bool interactableOnBeginShow = false;
    float depth = 0; ///< Its share of the stack's offsets along z.
    Ref<Feedback> openFeedback;
    /// Keys act only on the popup on top; with this they also reach the one under it, as the controls of a run leave
    /// the rest of its display reachable.
    bool keysReachBelow = false;

    Ref<Canvas> canvas;
    Ref<CanvasGroup> canvasGroup;

private:
    DESCRIBED(BasePopup);
    friend class BasePopupController;

    using Hook = void (BasePopup::*)();

    void Initialize(BasePopupController& owner);
    void SetOrder(int order);
    void Show(bool animated, const Any& data);
    void Resume(bool animated);
    void Dismiss(bool animated);
    void Pause(bool animated);
    void PauseNothing() { BeforePauseNothing(); }

    void AnimateShow(bool animated, Hook completion);
    void AnimateHide(bool animated, Hook completion);
    void FinishDismiss();

    Ref<BasePopupController> controller;
    Vec3 shownScale{1};
    bool isShowing = false;
};

} // namespace Velmora::inline UI

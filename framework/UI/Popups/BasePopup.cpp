/*
 * Takes a popup through showing, pausing, resuming and dismissing. Each of these calls a hook and
 * then AnimateShow or AnimateHide, whose `finish` step sets the final look and calls the closing
 * hook. Initialize must come first, since it fetches the canvas parts and the controller that the
 * rest use. Close goes through the controller, which also tells AnimateShow whether the popup is
 * still listed.
 */
#include "framework/UI/Popups/BasePopup.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/CanvasTweens.h"
#include "engine/Reflection/Describe.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/UI/Popups/BasePopupController.h"

namespace Velmora::inline UI {

ENGINE_TYPE(BasePopup, BaseMono) {
    FIELD(animatedGroup);
    FIELD(duration).AtLeast(0);
    FIELD(ease);
    FIELD(freezeTime);
    FIELD(interactableOnBeginShow);
    FIELD(depth);
    FIELD(openFeedback);
    FIELD(keysReachBelow);
    METHOD(Close);
    METHOD(TestShowDismissCurrent);
    METHOD(TestShowPauseCurrent);
    METHOD(TestShowDoNothing);
}

void BasePopup::Validate(Validation& check) const {
    // Initialize and the animations rely on both.
    if (!GetComponent<Canvas>() || !GetComponent<CanvasGroup>()) {
        check.Fail("", "a popup needs a Canvas and a CanvasGroup");
    }
}

void BasePopup::Close() {
    controller->Dismiss(*this, true);
}

void BasePopup::TestShowDismissCurrent() {
    controller->Show(*this, true, ShowAction::DismissCurrent);
}

void BasePopup::TestShowPauseCurrent() {
    controller->Show(*this, true, ShowAction::PauseCurrent);
}

void BasePopup::TestShowDoNothing() {
    controller->Show(*this, true, ShowAction::DoNothing);
}

void BasePopup::BeforeShow(const Any&) {
    if (openFeedback) openFeedback->Play();
}

void BasePopup::Initialize(BasePopupController& owner) {
    canvas = GetComponent<Canvas>();
    canvasGroup = GetComponent<CanvasGroup>();
    controller = owner;
    canvasGroup->SetAlpha(0);
    // Even an empty group gives the scale tween something to act on, and that tween carries
    // `finish`.
    if (!animatedGroup) {
        animatedGroup = SceneObject::Create("AnimatedGroup", &GetTransform(), TypeOf<RectTransform>()).GetTransform();
    }
    // Must be read before the scale is set to 0, as it is the goal of every show.
    shownScale = animatedGroup->LocalScale();
    animatedGroup->SetLocalScale(Vec3(0));
    Setup();
}

void BasePopup::SetOrder(int order) {
    canvas->SetSortingOrder(order);
}

void BasePopup::Show(bool animated, const Any& data) {
    BeforeShow(data);
    AnimateShow(animated, &BasePopup::AfterShown);
}

void BasePopup::Resume(bool animated) {
    BeforeResume();
    AnimateShow(animated, &BasePopup::AfterResumed);
}

void BasePopup::Dismiss(bool animated) {
    BeforeDismiss();
    AnimateHide(animated, &BasePopup::FinishDismiss);
}

// Ends in AfterPaused and not in FinishDismiss, which would switch the object off.
void BasePopup::Pause(bool animated) {
    BeforePause();
    AnimateHide(animated, &BasePopup::AfterPaused);
}

void BasePopup::FinishDismiss() {
    GetSceneObject().SetActive(false);
    AfterDismissed();
}

void BasePopup::AnimateShow(bool animated, Hook completion) {
    // It may have closed itself in the hook before this; shown now, nothing could close it again.
    if (!controller->IsListed(*this)) return;

    // Ends a show or hide still under way, which would pull on the same alpha and scale.
    Tweens::Kill(this, true);
    // Input may be held back during the animation; `finish` turns it on in either case.
    canvasGroup->SetInteractable(interactableOnBeginShow);
    canvasGroup->SetBlocksRaycasts(true);
    GetSceneObject().SetActive(true);
    AfterActivated();

    // Serves both paths, so that without animation the same end state and hook follow at once. It
    // copies `completion`, as the tween runs it after this call has returned.
    const auto finish = [this, completion] {
        canvasGroup->SetAlpha(1);
        animatedGroup->SetLocalScale(shownScale);
        canvasGroup->SetInteractable(true);
        (this->*completion)();
    };
    if (!animated) return finish();
    // Unscaled, so that the popup opens even while game time stands still.
    Tweens::Fade(*canvasGroup, 1, duration).SetUnscaled().SetTarget(this);
    Tweens::Scale(*animatedGroup, shownScale, duration).SetEase(ease).SetUnscaled().SetTarget(this).OnComplete(finish);
}

void BasePopup::AnimateHide(bool animated, Hook completion) {
    Tweens::Kill(this, true);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);

    const auto finish = [this, completion] {
        canvasGroup->SetAlpha(0);
        animatedGroup->SetLocalScale(Vec3(0));
        (this->*completion)();
    };
    if (!animated) return finish();
    // The fade takes half the time, so `finish` hangs on the longer scale: with a duration of 0.4
    // the fade ends at 0.2 and the hook runs at 0.4.
    Tweens::Fade(*canvasGroup, 0, duration * 0.5f).SetUnscaled().SetTarget(this);
    Tweens::Scale(*animatedGroup, Vec3(0), duration).SetUnscaled().SetTarget(this).OnComplete(finish);
}

} // namespace Velmora::inline UI

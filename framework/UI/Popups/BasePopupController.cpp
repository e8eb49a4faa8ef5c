/*
 * Registers the popups under the controller by class name, then shows and dismisses them through
 * one stack. A show first deals with the old top in MakeWay, then lists the new popup, marks it
 * and runs its own show; Dismiss unlists first, then resumes whatever is left on top. AddLast,
 * Remove and RemoveLast end in Reorder, which derives sorting, depth, key reach and frozen time
 * from the stack alone. Initialize has to come before any of this, since Reorder reads the canvas
 * found there.
 */
#include "framework/UI/Popups/BasePopupController.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Canvas/Canvas.h"
#include "engine/Scene/Instantiate.h"
#include "framework/Core/Ticker.h"
#include "framework/DebugUtils/Nestrel.h"
#include "framework/Feedbacks/Feedback.h"

namespace Velmora::inline UI {

ENGINE_TYPE(BasePopupController, BaseMono) {
    FIELD(popupTemplates);
    FIELD(manualInitialize);
    FIELD(freezeTime).Required();
    FIELD(unfreezeTime).Required();
    FIELD(popupEvent).Required();
    METHOD(ShowPopup);
    METHOD(DismissCurrent);
    METHOD(DismissAll);
    METHOD(OnToggleUI);
    METHOD(FreezeTime);
    METHOD(UnfreezeTime);
}

void BasePopupController::Initialize() {
    if (initialized) return;
    ticker->Validate(); // which moves the popups' tweens
    canvas = GetComponent<Canvas>();
    registry.clear();
    stack.clear();
    if (!manualInitialize) {
        for (const Ref<SceneObject>& popupTemplate : popupTemplates) {
            Instantiate(*popupTemplate, &GetTransform()).SetName(popupTemplate->Name());
        }
    }
    // The copies made above are children by now, so one search finds them together with the popups
    // that were already there.
    for (BasePopup* popup : GetComponentsInChildren<BasePopup>(Inactive::Include)) Register(*popup);
    initialized = true;
}

void BasePopupController::Register(BasePopup& popup) {
    popup.GetSceneObject().SetActive(false);
    popup.isShowing = false;
    popup.Initialize(*this);
    popup.SetOrder(canvas->SortingOrder() + 1);
    const std::string_view name = TypeOf(popup).name;
    // A second popup of the same class finds its key taken, so emplace reports false and set-up
    // stops here.
    if (!registry.emplace(name, popup).second) {
        throw std::invalid_argument(fmt::format("A popup of the class {} is already registered", name));
    }
}

BasePopup* BasePopupController::FindOrLog(ClassName type) const {
    // An empty type skips the lookup and ends in the log line, just as an unregistered class does.
    const auto found = type ? registry.find(type.type->name) : registry.end();
    if (found != registry.end()) return found->second.Get();
    Nestrel::Log("Cannot find that popup!");
    return nullptr;
}

bool BasePopupController::IsListed(const BasePopup& popup) const {
    return std::ranges::any_of(stack, [&](const Ref<BasePopup>& listed) { return listed == &popup; });
}

void BasePopupController::ShowPopup(const ShowPopupData& data) {
    if (BasePopup* popup = FindOrLog(data.type)) Show(*popup, data.animated, data.showAction, data.data);
}

void BasePopupController::Show(BasePopup& basePopup, bool animated, ShowAction showAction, const Any& data) {
    // Nothing is restacked and no event is raised in this case.
    if (&basePopup == Current()) return basePopup.TriggerShowWhenAlreadyShown(data);
    if (BasePopup* top = Current()) MakeWay(*top, showAction, animated);
    AddLast(basePopup);
    // Listed and marked before its own Show, so a hook that runs in there already finds it as
    // Current.
    basePopup.isShowing = true;
    basePopup.Show(animated, data);
    popupEvent->Raise({});
}

// Runs before the new popup is listed. The dismissing cases neither resume the popup underneath
// nor raise the event: Show covers that popup next and raises once for the whole change.
void BasePopupController::MakeWay(BasePopup& top, ShowAction showAction, bool animated) {
    switch (showAction) {
    case ShowAction::DoNothing:
        top.PauseNothing();
        top.isShowing = false;
        return;
    case ShowAction::DismissCurrent: DismissTop(animated); return;
    case ShowAction::PauseCurrent:
        top.Pause(animated);
        top.isShowing = false;
        return;
    case ShowAction::DismissAll:
        while (Current()) DismissTop(false);
        return;
    }
    throw std::out_of_range(fmt::format("showAction is out of range: {}", static_cast<int>(showAction)));
}

void BasePopupController::DismissTop(bool animated) {
    BasePopup& top = *stack.back();
    // Unlisted before its hooks run, so Current then gives the popup below, or null.
    RemoveLast();
    top.Dismiss(animated);
    top.isShowing = false;
}

void BasePopupController::Dismiss(BasePopup& basePopup, bool animated) {
    if (!Remove(basePopup)) return;
    basePopup.Dismiss(animated);
    basePopup.isShowing = false;
    if (BasePopup* top = Current()) {
        top->isShowing = true;
        top->Resume(animated);
    }
    popupEvent->Raise({});
}

void BasePopupController::DismissCurrent(bool animated) {
    if (BasePopup* top = Current()) Dismiss(*top, animated);
}

// Unlike the case of that name in MakeWay, this resumes each uncovered popup before the next pass
// dismisses it, and raises the event once per popup.
void BasePopupController::DismissAll() {
    while (Current()) DismissCurrent(false);
}

void BasePopupController::OnToggleUI(bool state) {
    Ref<CanvasGroup>(GetComponent<CanvasGroup>())->SetAlpha(state ? 1 : 0);
}

void BasePopupController::FreezeTime() {
    freezeTime->Play();
}

void BasePopupController::UnfreezeTime() {
    unfreezeTime->Play();
}

void BasePopupController::AddLast(BasePopup& popup) {
    // A popup shown again from lower down moves to the top instead of being listed twice.
    std::erase(stack, &popup);
    stack.emplace_back(popup);
    Reorder();
}

bool BasePopupController::Remove(BasePopup& popup) {
    if (std::erase(stack, &popup) == 0) return false;
    Reorder();
    return true;
}

void BasePopupController::RemoveLast() {
    stack.pop_back();
    Reorder();
}

void BasePopupController::Reorder() {
    int order = canvas->SortingOrder();
    // With the canvas at 10, three popups get 11, 12 and 13 from the bottom up.
    for (const Ref<BasePopup>& popup : stack) popup->SetOrder(++order);

    float z = 0;
    bool keysReach = true; // to the top, and on down while a popup lets them through
    // Walks from the top down while z adds up: a top of depth 3 over a popup of depth 5 gives them
    // z 3 and 8.
    for (auto popup = stack.rbegin(); popup != stack.rend(); ++popup) {
        z += (*popup)->Depth();
        Transform& transform = (*popup)->GetTransform();
        transform.SetLocalPosition({Vec2(transform.LocalPosition()), z});
        (*popup)->canvasGroup->SetHearsKeys(keysReach);
        keysReach = keysReach && (*popup)->keysReachBelow;
    }

    const bool frozen = std::ranges::any_of(stack, [](const Ref<BasePopup>& popup) { return popup->FreezeTime(); });
    // Plays one of the two feedbacks at every change of the stack, even when the frozen state
    // stays the same.
    frozen ? FreezeTime() : UnfreezeTime();
}

} // namespace Velmora::inline UI

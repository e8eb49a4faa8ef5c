#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"

namespace Velmora::inline UI {

/// Keeps a scene's popups in a stack, freezes game time for those that ask, and tells of every change.
/// Nobody else holds a popup: others raise a `ShowPopupEvent`, which names one by its exact class.
class BasePopupController : public BaseMono {
public:
    /// Runs once. Throws when two popups are of one class.
    void Initialize() override;

    void ShowPopup(const ShowPopupData& data);

    /// `showAction` is what happens to the popup that is on top now.
    void Show(BasePopup& basePopup, bool animated, ShowAction showAction = ShowAction::DoNothing, const Any& data = {});

    /// Resumes whichever popup is on top afterwards. One that is not in the stack is ignored.
    void Dismiss(BasePopup& basePopup, bool animated);
    void DismissCurrent(bool animated);
    void DismissAll();

    template <class T>
    void Show(bool animated, ShowAction showAction = ShowAction::DoNothing, const Any& data = {}) {
        ShowPopup({ClassName::Of<T>(), animated, showAction, data});
    }

    template <class T>
    void Dismiss(bool animated) {
        if (BasePopup* popup = FindOrLog(ClassName::Of<T>())) Dismiss(*popup, animated);
    }

    /// Throws when it has no popup of exactly that class.
    template <class T>
    T& GetPopup() const {
        return static_cast<T&>(*registry.at(TypeOf<T>().name));
    }

    /// Null when the stack is empty.
    BasePopup* Current() const { return stack.empty() ? nullptr : stack.back().Get(); }
    BasePopup* GetTopPopup() const { return Current(); }
    bool IsListed(const BasePopup& popup) const;

    /// Hides or shows all of its popups. They still take touches.
    void OnToggleUI(bool state);
    void FreezeTime();
    void UnfreezeTime();

private:
    DESCRIBED(BasePopupController);

    void Register(BasePopup& popup);
    BasePopup* FindOrLog(ClassName type) const;
    void MakeWay(BasePopup& top, ShowAction showAction, bool animated);
    void DismissTop(bool animated);

    void AddLast(BasePopup& popup);
    bool Remove(BasePopup& popup);
    void RemoveLast();
    void Reorder();

    std::vector<Ref<SceneObject>> popupTemplates;
    bool manualInitialize = false; ///< Leaves the templates alone, and takes only the popups under it.
    Ref<Feedback> freezeTime;
    Ref<Feedback> unfreezeTime;
    Ref<PopupEvent> popupEvent;

    Ref<Canvas> canvas;
    std::map<std::string_view, Ref<BasePopup>> registry; ///< By class name.
    std::vector<Ref<BasePopup>> stack;                   ///< The top is last.
    bool initialized = false;
};

} // namespace Velmora::inline UI

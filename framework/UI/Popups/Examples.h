/*
 * Three popups and a behaviour that shows each one animated, the second pausing the popup on top
 * and the other two leaving it in view.
 */
#pragma once

#include "framework/UI/Popups/BasePopupController.h"

/// The least that uses a stack of popups.
namespace Velmora::inline UI::Examples {

class ExamplePopup : public BasePopup {
public:
    void ClickTest();

protected:
    ExamplePopup() = default;
};

// Empty, yet separate classes, because the controller tells popups apart by exact class.
class Popup1 : public ExamplePopup {};
class Popup2 : public ExamplePopup {};
class Popup3 : public ExamplePopup {};

class Test : public Behaviour {
public:
    void Show1() { controller->Show<Popup1>(true, ShowAction::DoNothing); }
    void Show2() { controller->Show<Popup2>(true, ShowAction::PauseCurrent); }
    void Show3() { controller->Show<Popup3>(true, ShowAction::DoNothing); }

private:
    DESCRIBED(Test);

    Ref<BasePopupController> controller;
};

} // namespace Velmora::inline UI::Examples

/*
 * Describes the sample popups and the test behaviour to the engine, and makes a click log a line
 * and then close its popup through the inherited Close.
 */
#include "framework/UI/Popups/Examples.h"

#include "framework/DebugUtils/Nestrel.h"

namespace Velmora::inline UI::Examples {

ENGINE_TYPE(ExamplePopup, BasePopup) {
    METHOD(ClickTest);
}

ENGINE_TYPE(Popup1, ExamplePopup) {}
ENGINE_TYPE(Popup2, ExamplePopup) {}
ENGINE_TYPE(Popup3, ExamplePopup) {}

ENGINE_TYPE(Test, Behaviour) {
    FIELD(controller).Required();
    METHOD(Show1);
    METHOD(Show2);
    METHOD(Show3);
}

void ExamplePopup::ClickTest() {
    Nestrel::Log("Click");
    Close();
}

} // namespace Velmora::inline UI::Examples

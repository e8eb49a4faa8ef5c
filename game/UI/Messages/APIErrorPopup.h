#pragma once

#include "framework/Core/BaseMono.h"
#include "framework/Events/RequestEvents.h"
#include "game/Namespaces.h"

namespace Engine {
class Canvas;
class KeyShortcut;
class Label;
class ScrollView;
} // namespace Engine

namespace Quorvane2::inline UI {

/// The failures and questions of the online services. It stands outside the stack of popups, so that it can appear
/// during start-up and over any screen. A new request replaces the one on show. A message longer than the screen has
/// room for scrolls, and a request that only informs is answered by the back key as by its yes button.
class APIErrorPopup : public BaseMono {
public:
    void Initialize() override;

    void Show(ConfirmationData* request);

    void OnYesClicked() { Answer(&ConfirmationData::onYesEvent); }
    void OnNoClicked() { Answer(&ConfirmationData::onNoEvent); }
    void OnCloseClicked() { Answer(&ConfirmationData::onCloseEvent); }

private:
    DESCRIBED(APIErrorPopup);

    void Answer(Delegate<> ConfirmationData::* action);

    Ref<Canvas> canvas;
    Ref<Label> title;
    Ref<Label> message;
    Ref<SceneObject> yesBtn;
    Ref<Label> yesTitle;
    Ref<SceneObject> noBtn;
    Ref<Label> noTitle;
    Ref<SceneObject> closeBtn;
    Ref<KeyShortcut> yesShortcut; ///< Off while another answer is offered.
    Ref<ScrollView> messageScroll;

    Ref<ConfirmationData> data;
};

} // namespace Quorvane2::inline UI

/*
 * Shows one request at a time: Show fills the widgets from it and turns the canvas on, and each of
 * the three answers turns it off and runs its own delegate.
 */
#include "game/UI/Messages/APIErrorPopup.h"

#include "engine/Canvas/Canvas.h"
#include "engine/Canvas/Pointer/KeyShortcut.h"
#include "engine/Canvas/Scrolling/ScrollView.h"
#include "engine/Canvas/Text/Label.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(APIErrorPopup, BaseMono) {
    FIELD(canvas).Required();
    FIELD(title).Required();
    FIELD(message).Required();
    FIELD(yesBtn).Required();
    FIELD(yesTitle).Required();
    FIELD(noBtn).Required();
    FIELD(noTitle).Required();
    FIELD(closeBtn).Required();
    FIELD(yesShortcut).Required();
    FIELD(messageScroll).Required();
    METHOD(Show);
    METHOD(OnYesClicked);
    METHOD(OnNoClicked);
    METHOD(OnCloseClicked);
}

void APIErrorPopup::Initialize() {
    BaseMono::Initialize();
    GetSceneObject().KeepAcrossScenes();
    canvas->SetEnabled(false);
}

void APIErrorPopup::Show(ConfirmationData* request) {
    data = request;
    if (!data) return;
    title->SetTerm(data->header);
    message->SetTerm(data->message);
    yesBtn->SetActive(data->showYesBtn);
    yesTitle->SetTerm(data->yesBtn);
    noBtn->SetActive(data->showNoBtn);
    noTitle->SetTerm(data->noBtn);
    closeBtn->SetActive(data->showCloseBtn);
    yesShortcut->SetEnabled(data->showYesBtn && !data->showNoBtn && !data->showCloseBtn);
    messageScroll->ScrollToTop();
    canvas->SetEnabled(true);
    // Parameters are named by their position: params of {"5", "gold"} set "0" to 5 and "1" to gold
    // in the message.
    for (std::size_t index = 0; index < data->params.size(); ++index) {
        message->SetParameter(std::to_string(index), data->params[index]);
    }
}

// The canvas goes off before the delegate runs. In the other order, a request that the delegate
// shows would be hidden again at once.
void APIErrorPopup::Answer(Delegate<> ConfirmationData::* action) {
    canvas->SetEnabled(false);
    if (data) ((*data).*action)();
}

} // namespace Quorvane2::inline UI

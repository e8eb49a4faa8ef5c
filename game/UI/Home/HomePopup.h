#pragma once

#include "framework/Events/Events.h"
#include "framework/Events/PopupEvents.h"
#include "framework/UI/Popups/BasePopup.h"
#include "game/Namespaces.h"

namespace Quorvane2::inline UI {

class BaseCharacterUI;
class MissionSelectPopup;

/// The screen between runs. The mission map is a panel inside it, not a popup of the stack.
class HomePopup : public BasePopup {
public:
    void OnHeroLevelChanged();
    void ShowMissionSelect();
    void HideMissionSelect();

protected:
    void AfterPaused() override;
    void BeforeResume() override;

private:
    DESCRIBED(HomePopup);

    Ref<ShowPopupEvent> showPopupEvent;
    Ref<MissionSelectPopup> missionSelectPopup;
    Ref<Feedback> openMapFeedback;
    Ref<Feedback> closeMapFeedback;
    Ref<BaseCharacterUI> baseCharacterUI;
    Ref<Event> showMissionSelectClickEvent;
    Ref<Identity> missionSelectIdentity; ///< Where tutorials find the opened map.
};

} // namespace Quorvane2::inline UI

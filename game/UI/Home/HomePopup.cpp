/*
 * Runs the home screen's side of the mission map, the level-up popup and the hero view. Opening
 * the map switches on a panel object inside this popup, while a gained level goes through
 * `showPopupEvent`. Pausing and resuming switch the hero view off and on.
 */
#include "game/UI/Home/HomePopup.h"

#include "engine/Reflection/Describe.h"
#include "framework/Core/Identity.h"
#include "framework/Feedbacks/Feedback.h"
#include "game/UI/Home/BaseCharacterUI.h"
#include "game/UI/Home/LevelUpUIPopup.h"
#include "game/UI/Home/MissionSelectPopup.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(HomePopup, BasePopup) {
    FIELD(showPopupEvent).Required();
    FIELD(missionSelectPopup).Required();
    FIELD(openMapFeedback).Required();
    FIELD(closeMapFeedback).Required();
    FIELD(baseCharacterUI).Required();
    FIELD(showMissionSelectClickEvent);
    FIELD(missionSelectIdentity);
    METHOD(OnHeroLevelChanged);
    METHOD(ShowMissionSelect);
    METHOD(HideMissionSelect);
}

void HomePopup::OnHeroLevelChanged() {
    showPopupEvent->Raise({ClassName::Of<LevelUpUIPopup>(), false, ShowAction::DoNothing});
}

void HomePopup::ShowMissionSelect() {
    openMapFeedback->Play();
    // Switching the object on makes the map select its mission and difficulty, so this comes
    // before listeners hear of the click.
    missionSelectPopup->GetSceneObject().SetActive(true);
    if (showMissionSelectClickEvent) showMissionSelectClickEvent->Raise();
    missionSelectPopup->SetIdentity(missionSelectIdentity);
    missionSelectPopup->BindVariable();
}

void HomePopup::HideMissionSelect() {
    closeMapFeedback->Play();
    missionSelectPopup->GetSceneObject().SetActive(false);
}

void HomePopup::AfterPaused() {
    BasePopup::AfterPaused();
    // The view is switched off as a whole object, which also has `BaseCharacterUI` raise its hide
    // event.
    baseCharacterUI->GetSceneObject().SetActive(false);
}

void HomePopup::BeforeResume() {
    BasePopup::BeforeResume();
    baseCharacterUI->GetSceneObject().SetActive(true);
}

} // namespace Quorvane2::inline UI

/*
 * Drives the mission map: its buttons, the panel for an unlocked mission and the one for a locked
 * mission. A button only signals its press, and `OnMissionButtonClick` decides which panel shows,
 * moves the mark and saves the selection. Opening the map, the way back from a locked mission and
 * a press by index all end in that same method. The button signals are connected in `ListenEvents`
 * and removed on stopping and on cleanup.
 */
#include "game/UI/Home/MissionSelectPopup.h"

#include <string>
#include <utility>

#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Scrolling/ScrollView.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Content/Validation.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/UI/Home/MissionDifficultySelector.h"
#include "game/UI/Home/MissionInfoPanel.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(MissionSelectButton, BaseMono) {
    FIELD(missionConfigData).Required();
    FIELD(dataSO).Required();
    FIELD(lockSprite).Required();
    FIELD(unlockSprite).Required();
    FIELD(targetImg).Required();
    FIELD(selectImg).Required();
    FIELD(doneImg).Required();
    METHOD(OnClick);
}

// Reads both states anew on each enable, so progress made since the map was last open shows on the
// button.
void MissionSelectButton::DoEnable() {
    SetUnlockState(dataSO->IsMissionDataUnlocked(missionConfigData.Get()));
    SetCompleteState();
}

// Doesn't look at `isUnlocked`, because a locked mission must reach the map too and open its
// locked panel. The button passes itself along to receive the mark.
void MissionSelectButton::OnClick() {
    OnClickEvent.Invoke(*missionConfigData, this);
}

void MissionSelectButton::SetUnlockState(bool unlocked) {
    isUnlocked = unlocked;
    targetImg->SetSprite((unlocked ? unlockSprite : lockSprite).Get());
}

void MissionSelectButton::SetCompleteState() {
    doneImg->GetSceneObject().SetActive(missionConfigData->CompletedAll());
}

void MissionSelectButton::SetSelectState(bool selected) {
    selectImg->GetSceneObject().SetActive(selected);
}

ENGINE_TYPE(MissionLockedPanel, BaseMono) {
    FIELD(textBack).Required();
    FIELD(textName).Required();
    FIELD(missionConfigManager).Required();
    METHOD(Hide);
    METHOD(OnBackClick);
}

void MissionLockedPanel::Show(const MissionConfigData& config) {
    GetSceneObject().SetActive(true);
    textName->SetTerm(config.MissionName());
    latestUnlockedMission = missionConfigManager->GetLatestUnlockedMissionRequired(config);
    // With no mission to go back to, the stored reference is null and `OnBackClick` does nothing.
    if (!latestUnlockedMission) return;
    const std::string& term = latestUnlockedMission->MissionName();
    // The name is translated by itself before it goes into the sentence, and an untranslated one
    // is used as it stands: a name "Harbor" would give "Back To Harbor" in English.
    const std::string name = Localization::TryTranslate(term).value_or(term);
    textBack->SetText(Format(Localization::Translate("Back To {0}"), name));
}

void MissionLockedPanel::Hide() {
    GetSceneObject().SetActive(false);
}

void MissionLockedPanel::OnBackClick() {
    if (latestUnlockedMission) OnBackClickEvent.Invoke(*latestUnlockedMission);
}

ENGINE_TYPE(MissionSelectPopup, BaseMono) {
    FIELD(rightPanel).Required();
    FIELD(rightLockedPanel).Required();
    FIELD(missionButtons);
    FIELD(missionConfigManager).Required();
    FIELD(difficultySelector).Required();
    FIELD(targetFocus);
    METHOD(OnMissionSelectEvent);
    METHOD(Close);
}

// The map presses the button at a mission's index, so the buttons go in the order of the missions.
void MissionSelectPopup::Validate(Validation& check) const {
    BaseMono::Validate(check);
    std::vector<std::string> missions;
    // An unassigned button adds an empty name instead of being skipped, so the buttons after it
    // keep their places in the comparison.
    for (const Ref<MissionSelectButton>& button : missionButtons)
        missions.push_back(button ? button->GetMissionConfigData().ContentName() : "");
    check.Align("mission", "missionButtons", missions, "missionButtons");
}

void MissionSelectPopup::Initialize() {
    // The panel is initialized here before it is hidden, so its threat buttons start unselected
    // ahead of the first `Show`.
    rightPanel->Initialize();
    rightPanel->Hide();
}

void MissionSelectPopup::ListenEvents() {
    for (const auto& button : missionButtons) button->OnClickEvent.Add(this, &MissionSelectPopup::OnMissionButtonClick);
    rightLockedPanel->OnBackClickEvent.Add(this, &MissionSelectPopup::OnBackFromLockedMission);
}

void MissionSelectPopup::StopListenEvents() {
    StopListeningToButtons();
    if (rightLockedPanel) rightLockedPanel->OnBackClickEvent.Remove(this, &MissionSelectPopup::OnBackFromLockedMission);
}

void MissionSelectPopup::CleanUp() {
    StopListeningToButtons();
}

// Checks each button for null, as `StopListenEvents` does for the locked panel, so that an absent
// one doesn't keep the others from being disconnected.
void MissionSelectPopup::StopListeningToButtons() {
    for (const auto& button : missionButtons) {
        if (button) button->OnClickEvent.Remove(this, &MissionSelectPopup::OnMissionButtonClick);
    }
}

void MissionSelectPopup::DoEnable() {
    if (MissionConfigData* last = missionConfigManager->GetLastMissionUnlocked()) {
        MissionSelectButton* button = FindButton(*last);
        if (!button) return;
        // The mission is selected before the difficulty, so the info panel already holds a mission
        // when `SelectDifficulty` raises its event.
        OnMissionButtonClick(*last, button);
        if (targetFocus) Focus(*button);
    }
    difficultySelector->SelectDifficulty(missionConfigManager->GetSavedSelectedDifficulty());
}

void MissionSelectPopup::Focus(const MissionSelectButton& button) const {
    const RectTransform& place = RectTransform::Of(button);
    RectTransform* content = place.ParentRect();
    if (!content) return;
    // The content moves by the opposite of the button's place in it. With the focus at (0, 0) and
    // the button at (300, -120), the content goes to (-300, 120), which brings the button to the
    // focus.
    const Vec2 wanted = targetFocus->AnchoredPosition() - place.AnchoredPosition();
    // Inside a scroll view the content stops at its ends, so the map never slides off into the open sea.
    const RectTransform* view = content->ParentRect();
    if (ScrollView* scroll = view ? view->GetComponent<ScrollView>() : nullptr) return scroll->ScrollTo(wanted);
    content->SetAnchoredPosition(wanted);
}

// Matches by mission index rather than by place in the list, and gives null where no button has
// that mission.
MissionSelectButton* MissionSelectPopup::FindButton(const MissionConfigData& mission) const {
    for (const auto& button : missionButtons) {
        if (button->GetMissionConfigData().MissionIndex() == mission.MissionIndex()) return button.Get();
    }
    return nullptr;
}

// Sets every button, so at most the target stays marked; a null target clears all marks.
void MissionSelectPopup::MarkSelected(const MissionSelectButton* target) const {
    for (const auto& button : missionButtons) button->SetSelectState(button.Get() == target);
}

void MissionSelectPopup::OnMissionButtonClick(MissionConfigData& config, MissionSelectButton* target) {
    if (missionConfigManager->IsMissionUnlocked(&config)) {
        rightPanel->Show(config);
        rightLockedPanel->Hide();
    } else {
        rightPanel->Hide();
        rightLockedPanel->Show(config);
    }
    MarkSelected(target);

    // The index is saved for a locked mission as well, since pressing one also selects it.
    missionConfigManager->Value()->selectedMissionIndex = config.MissionIndex();
    missionConfigManager->Save(true);
}

void MissionSelectPopup::OnBackFromLockedMission(MissionConfigData& missionConfig) {
    OnMissionButtonClick(missionConfig, FindButton(missionConfig));
}

void MissionSelectPopup::OnMissionSelectEvent(int missionIndex) {
    // The test for negatives is needed beside `std::cmp_less`, which compares by true value and
    // would let -1 pass as less than the size.
    if (missionIndex >= 0 && std::cmp_less(missionIndex, missionButtons.size()))
        missionButtons[missionIndex]->OnClick();
}

// Hides the info panel and clears the marks besides switching the map off, so neither is left over
// when the map is switched on again.
void MissionSelectPopup::Close() {
    rightPanel->Hide();
    GetSceneObject().SetActive(false);
    MarkSelected(nullptr);
}

} // namespace Quorvane2::inline UI

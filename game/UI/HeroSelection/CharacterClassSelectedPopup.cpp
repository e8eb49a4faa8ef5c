/*
 * Lets the player browse the hero classes and switch to one. BeforeShow wires the detail panels,
 * spawns a preview from the pool, fills the carousel and selects the class asked for or the
 * current one. From then on each change of selection runs SetupUI, which updates texts, board,
 * preview, level and feedback together. A select button changes the class through the manager and
 * closes the popup. A separate button component opens the popup with a class as its data.
 */
#include "game/UI/HeroSelection/CharacterClassSelectedPopup.h"

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "framework/Feedbacks/Feedback.h"
#include "framework/ObjectPooling/Pools.h"
#include "game/Data/CharacterClassConfig.h"
#include "game/Data/CharacterClassManager.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/Tutorial/UIPeriodicSwapper.h"
#include "game/UI/Inventory/ScreenHelpers.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(CharacterClassSelectedPopup, BasePopup) {
    FIELD(characterClassManager).Required();
    FIELD(characterChosenScroll).Required();
    FIELD(playPersistentDataSo).Required();
    FIELD(titleClass).Required();
    FIELD(desClass).Required();
    FIELD(classBoard).Required();
    FIELD(characterClassDetails);
    FIELD(previewCharacterClassUITemplate).Required();
    FIELD(formatLevel);
    FIELD(levelText).Required();
    FIELD(levelBoard).Required();
    FIELD(closeEvent).Required();
    FIELD(characterStartFeedbacks);
}

ENGINE_TYPE(ShowPopupCharacterClassButton, BaseMono) {
    FIELD(showPopupEvent).Required();
    FIELD(characterClass);
    FIELD(tapEvent);
    FIELD(useCurrentClass);
    FIELD(dataSO).Required();
    METHOD(OnClick);
    METHOD(SetTargetClass);
}

ENGINE_TYPE(CharacterClassFeaturedUpdater, BaseMono) {
    FIELD(targetClasses);
}

void CharacterClassSelectedPopup::Validate(Validation& check) const {
    BasePopup::Validate(check);
    check.Require(characterStartFeedbacks.size() == characterClassDetails.size(), "characterStartFeedbacks",
                  "must have one for each class");
}

void CharacterClassSelectedPopup::BeforeShow(const Any& data) {
    BasePopup::BeforeShow(data);
    // Drops the handlers and the preview of an earlier showing, which would otherwise pile up.
    Clear();
    for (const Ref<CharacterClassDetailUI>& details : characterClassDetails) {
        details->Init({this, &CharacterClassSelectedPopup::OnClickChangeCharacterClass});
    }
    previewCharacterClass = GetPools().Spawn(previewCharacterClassUITemplate);
    // A pooled object may still carry the transform of its last use.
    previewCharacterClass->GetTransform().SetLocalPosition(Vec3(0));
    previewCharacterClass->GetTransform().SetLocalScale(Vec3(1));

    const auto* asked = data.TryGet<CharacterClass>();
    // The items must be in place before SelectCell, which searches them for the class.
    characterChosenScroll->UpdateData(characterClassManager->CharacterClassConfigs());
    characterChosenScroll->SelectCell(asked ? *asked
                                            : playPersistentDataSo->CurrentCharacterClass()->GetCharacterClass());
    // Called by hand, because SelectCell sends no signal when the class is already selected.
    // Subscribing only afterwards keeps a real change from running SetupUI twice.
    SetupUI(characterChosenScroll->SelectedIndex());
    characterChosenScroll->OnChangeSelection.Add(this, &CharacterClassSelectedPopup::SetupUI);
}

void CharacterClassSelectedPopup::Clear() {
    for (const Ref<CharacterClassDetailUI>& details : characterClassDetails) details->StopButtonClick();
    characterChosenScroll->OnChangeSelection.RemoveAll(this);
    // The field is emptied in the same step, so a later Clear cannot return the same preview
    // twice.
    GetPools().Despawn(Ref<Component>(std::exchange(previewCharacterClass, nullptr)));
}

void CharacterClassSelectedPopup::SetupUI(int index) {
    const auto& configs = characterClassManager->CharacterClassConfigs();
    // The index is -1 while nothing is selected; it becomes 0, so the first class is shown.
    index = Clamp(index, 0, static_cast<int>(configs.size()) - 1);
    const CharacterClassConfig& config = *configs.at(index);

    for (const Ref<CharacterClassDetailUI>& details : characterClassDetails)
        details->Toggle(config.GetCharacterClass());
    titleClass->SetText(config.Title());
    desClass->SetText(config.Description());
    classBoard->SetSprite(config.ClassBoardSelect().Get());
    previewCharacterClass->Show(config);

    levelBoard->SetActive(config.IsUnlocked());
    // A locked class has its level board hidden, so text and layout are left alone.
    if (config.IsUnlocked()) {
        levelText->SetText(Format(Localization::Translate(formatLevel), config.Level()));
        // The new text may differ in width, so the board is laid out again at once.
        Layout::RebuildNow(RectTransform::Of(levelBoard->GetTransform()));
    }

    // Stops the feedback of the class left behind, so that quick browsing does not play several
    // together.
    if (currentFeedback) currentFeedback->Stop();
    // Picked by the position of the config, so the feedbacks must be listed in the same order as
    // the configs.
    currentFeedback = characterStartFeedbacks.at(index);
    currentFeedback->Play();
}

void CharacterClassSelectedPopup::OnClickChangeCharacterClass(CharacterClass characterClass) {
    characterClassManager->ChangeClass(characterClass);
    Close();
}

void ShowPopupCharacterClassButton::OnClick() {
    // With useCurrentClass the data is a config and not a CharacterClass, so BeforeShow takes its
    // fallback, which is the current class too.
    const Any data = useCurrentClass ? Any(dataSO->CurrentCharacterClass()) : Any(characterClass);
    showPopupEvent->Raise({ClassName::Of<CharacterClassSelectedPopup>(), false, ShowAction::PauseCurrent, data});
    RaiseIfSet(tapEvent);
}

void CharacterClassFeaturedUpdater::Initialize() {
    const Ref<UIPeriodicSwapper> swapper = GetComponent<UIPeriodicSwapper>();
    // Clears an earlier subscription, so that one swap calls OnSwap once even after a repeated
    // Initialize.
    swapper->OnSwap.RemoveAll(this);
    swapper->OnSwap.Add(this, &CharacterClassFeaturedUpdater::OnSwap);
    button = GetComponent<ShowPopupCharacterClassButton>();
}

} // namespace Quorvane2::inline UI

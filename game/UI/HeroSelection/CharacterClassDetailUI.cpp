/*
 * Describes one hero class with sample equipment, complexity marks and a select button. The owner
 * passes a callback to Init and then a class to Toggle, which shows the panel only if the class is
 * its own. Enabling fills in the contents, and the unlock event of the config refreshes the
 * button.
 */
#include "game/UI/HeroSelection/CharacterClassDetailUI.h"

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "game/Data/CharacterClassConfig.h"

namespace Quorvane2::inline UI {

ENGINE_TYPE(EquipmentClassPreviewUI, BaseMono) {
    FIELD(icon).Required();
    FIELD(title).Required();
    FIELD(description).Required();
    FIELD(equipmentData).Required();
}

ENGINE_TYPE(CharacterClassDetailUI, BaseMono) {
    FIELD(characterClassConfig).Required();
    FIELD(equipmentDataUI);
    FIELD(selectButton).Required();
    FIELD(complexity);
}

void EquipmentClassPreviewUI::SetupUI() {
    icon->SetSprite(equipmentData->Icon().Get());
    title->SetText(equipmentData->GetTitle());
    description->SetText(equipmentData->Desc2());
}

void CharacterClassDetailUI::Init(Delegate<CharacterClass> onSelect) {
    // Adds to the handlers already there, so StopButtonClick must come before another Init, or one
    // click would select twice.
    selectButton->OnClick().Add(this, [this, onSelect] { onSelect(characterClassConfig->GetCharacterClass()); });
}

void CharacterClassDetailUI::Toggle(CharacterClass characterClass) {
    GetSceneObject().SetActive(characterClass == characterClassConfig->GetCharacterClass());
}

void CharacterClassDetailUI::SetupButton() {
    selectButton->GetSceneObject().SetActive(characterClassConfig->IsUnlocked());
}

void CharacterClassDetailUI::ListenEvents() {
    characterClassConfig->OnUnlocked.Add(this, &CharacterClassDetailUI::SetupButton);
}

void CharacterClassDetailUI::StopListenEvents() {
    characterClassConfig->OnUnlocked.RemoveAll(this);
}

void CharacterClassDetailUI::DoEnable() {
    for (const Ref<EquipmentClassPreviewUI>& preview : equipmentDataUI) preview->SetupUI();
    for (int mark = 0; mark < std::ssize(complexity); ++mark)
        complexity[mark]->SetActive(mark < characterClassConfig->Complexity());
    // Reads the present state, as the unlock event tells only of later changes.
    SetupButton();
}

} // namespace Quorvane2::inline UI

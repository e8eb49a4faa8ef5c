/*
 * Lets the player pick a difficulty from a panel whose rows are filled anew each time it opens.
 * `Fill` serves the rows and the main display alike, so both draw a difficulty from the same
 * `visualConfig` entry. A choice closes the panel, updates the main display, and is then written
 * to the run and the save before `difficultySelectedEvent` goes out.
 */
#include "game/UI/Home/MissionDifficultySelector.h"

#include <utility>

#include "engine/Canvas/Text/Label.h"
#include "engine/Canvas/Widgets/Image.h"
#include "engine/Reflection/Describe.h"
#include "engine/Render/Sprite.h"
#include "framework/UI/Buttons/RippleButton.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"

namespace Quorvane2::inline UI {
namespace {

/// The region whose missions open the difficulties, whichever mission is selected.
constexpr int FirstRegion = 0;

} // namespace

ENGINE_TYPE(MissionDifficultyDisplay, BaseMono) {
    FIELD(frameImage).Required();
    FIELD(iconImage).Required();
    FIELD(lockImage).Required();
    FIELD(difficultyText).Required();
}

void MissionDifficultyDisplay::SetIcon(Sprite* sprite) {
    iconImage->SetSprite(sprite);
    iconImage->SetNativeSize();
}

void MissionDifficultyDisplay::SetFrame(Sprite* sprite) {
    frameImage->SetSprite(sprite);
    frameImage->SetNativeSize();
}

void MissionDifficultyDisplay::SetText(const std::string& text) {
    difficultyText->SetTerm(text); // a name is a term, or else shown as it is
}

// Shows the lock and blocks the button together, so a locked row can be seen but not pressed.
void MissionDifficultyDisplay::SetLockSate(bool state) {
    lockImage->GetSceneObject().SetActive(state);
    Ref(GetComponent<RippleButton>())->SetInteractable(!state);
}

ENGINE_TYPE(DifficultyVisualConfig) {
    FIELD(icon).Required();
    FIELD(frame).Required();
}

ENGINE_TYPE(MissionDifficultySelector, BaseMono) {
    FIELD(mainDisplay).Required();
    FIELD(selectorPanel).Required();
    FIELD(missionConfigManager).Required();
    FIELD(runData).Required();
    FIELD(visualConfig);
    FIELD(selectorDisplays);
    FIELD(selectorClickEvent).Required();
    FIELD(difficultySelectedEvent);
    METHOD(ShowSelectorPanel);
    METHOD(SelectDifficulty);
}

// Rows and looks share the difficulty as their index. With four displays and three looks, `Fill`
// would throw at `visualConfig.at(3)` as soon as the panel opens.
void MissionDifficultySelector::Validate(Validation& check) const {
    BaseMono::Validate(check);
    check.Require(visualConfig.size() >= selectorDisplays.size(), "visualConfig", "needs an entry for each display");
}

void MissionDifficultySelector::Fill(MissionDifficultyDisplay& display, int difficulty) const {
    const DifficultyVisualConfig& look = visualConfig.at(difficulty);
    display.SetIcon(look.icon.Get());
    display.SetFrame(look.frame.Get());
    display.SetText(missionConfigManager->GetDifficultyText(difficulty));
}

void MissionDifficultySelector::ShowSelectorPanel(bool state) {
    selectorPanel->SetActive(state);
    if (state) {
        for (int difficulty = 0; std::cmp_less(difficulty, selectorDisplays.size()); ++difficulty) {
            MissionDifficultyDisplay& display = *selectorDisplays[difficulty];
            Fill(display, difficulty);
            display.SetLockSate(!missionConfigManager->IsDifficultyUnlocked(FirstRegion, difficulty));
        }
    }
    selectorClickEvent->Raise();
}

// `Fill` comes before the writes, so a difficulty without a look throws before the run or the save
// has changed. The event comes last because listeners such as
// `MissionInfoPanel::OnDifficultyChanged` ignore its argument and read the difficulty from the
// run.
void MissionDifficultySelector::SelectDifficulty(int difficulty) {
    selectorPanel->SetActive(false);
    Fill(*mainDisplay, difficulty);
    runData->selectedDifficulty = difficulty;
    missionConfigManager->Value()->selectedDifficulty = difficulty;
    missionConfigManager->Save(true);
    if (difficultySelectedEvent) difficultySelectedEvent->Raise(difficulty);
}

} // namespace Quorvane2::inline UI

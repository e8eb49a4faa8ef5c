/*
 * Shows one mission's threats, levels, buffs and first-clear reward, and starts the run from them.
 * `Show` sets the mission and picks a threat, then hands over to `OnThreatBtnClicked`, which is
 * the one path that redraws the details and writes the choice to the run and the save. A change of
 * difficulty takes the same path again. `OnStartGameClick` relies on the threat and reward already
 * being in the run, and adds the mission and the hero's power.
 */
#include "game/UI/Home/MissionInfoPanel.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Canvas/Layout/Layout.h"
#include "engine/Canvas/RectTransform.h"
#include "engine/Canvas/Text/Label.h"
#include "engine/Reflection/Describe.h"
#include "engine/Scene/Scene.h"
#include "engine/Text/Format.h"
#include "engine/Text/Localization.h"
#include "game/Data/PlayPersistentDataSO.h"
#include "game/GamePlay/Bounty/BountyManager.h"
#include "game/GamePlay/Missions/MissionConfigManager.h"
#include "game/GamePlay/Missions/RunData.h"
#include "game/GamePlay/Rewards/RewardData.h"
#include "game/GamePlay/Rooms/BaseRoomLauncher.h"
#include "game/GamePlay/Run/RunMonitor.h"
#include "game/UI/Home/ThreatSelectButton.h"
#include "game/UI/Widgets/RewardItemDisplay.h"

namespace Quorvane2::inline UI {
namespace {

constexpr int HighestShownDropLevel = 9999;

// Uses the pattern itself where it has no translation, so 3 and 7 then give "lv.3-7".
std::string LevelRangeText(int lowest, int highest) {
    constexpr std::string_view Pattern = "lv.{0}-{1}";
    return Format(Localization::TryTranslate(Pattern).value_or(std::string(Pattern)), lowest, highest);
}

} // namespace

ENGINE_TYPE(MissionInfoPanel, BaseMono) {
    FIELD(textPower).Required();
    FIELD(textPowerLabel).Required();
    FIELD(textRecommendedPower).Required();
    FIELD(textMissionName).Required();
    FIELD(difficultyText).Required();
    FIELD(dataSO).Required();
    FIELD(threatBtnList);
    FIELD(runData).Required();
    FIELD(missionConfigManager).Required();
    FIELD(powerDisplay).Required();
    FIELD(powerClassDisplay).Required();
    FIELD(buffDisplayTexts);
    FIELD(levelLowCol);
    FIELD(levelEnoughCol);
    FIELD(bountyDisplay).Required();
    FIELD(bountyManager).Required();
    FIELD(textArmorRange).Required();
    FIELD(textArtifactRange).Required();
    FIELD(textWeaponRange).Required();
    FIELD(firstTimeClearItems);
    FIELD(firstClearLabel).Required();
    FIELD(normalRewardLabel).Required();
    FIELD(startGameClickEvent);
    METHOD(Hide);
    METHOD(OnThreatBtnClicked);
    METHOD(OnDifficultyChanged);
    METHOD(OnStartGameClick);
    METHOD(Test);
}

void MissionInfoPanel::Validate(Validation& check) const {
    BaseMono::Validate(check);
    // `Setup` indexes the list with every threat below `ThreatPerDiff`, so a missing button would
    // be read past the end.
    check.Require(threatBtnList.size() == MissionConfigData::ThreatPerDiff, "threatBtnList",
                  "needs one button for each threat");
    // The checks below read the manager, so they are skipped where none is assigned.
    if (!missionConfigManager) return;
    // The panel shows every line and every buff, each in a place of its own, so what has more is named where it is.
    if (const RewardData* reward = missionConfigManager->FirstTimeReward();
        reward && reward->Rewards().size() > firstTimeClearItems.size()) {
        check.Fail(check.PlaceOf(*reward, "rewards", "firstTimeClearItems"),
                   fmt::format("rewards has {} lines, where the mission panel has room for {}",
                               reward->Rewards().size(), firstTimeClearItems.size()));
    }
    for (const Ref<MissionConfigData>& mission : missionConfigManager->Missions()) {
        // Empty entries are passed over here, as they have no buffs to count.
        if (!mission || mission->MissionBuffs().size() <= buffDisplayTexts.size()) continue;
        check.Fail(check.PlaceOf(*mission, "missionBuffs", "buffDisplayTexts"),
                   fmt::format("missionBuffs has {} buffs, where the mission panel has room for {}",
                               mission->MissionBuffs().size(), buffDisplayTexts.size()));
    }
}

void MissionInfoPanel::Initialize() {
    BaseMono::Initialize();
    for (const auto& button : threatBtnList) button->SetSelected(false);
}

RewardData* MissionInfoPanel::FirstTimeClearReward() const {
    return missionConfigManager->FirstTimeReward();
}

// `currentConfigData` has to be set before `OnThreatBtnClicked`, which reads completion and buffs
// from it and saves into it.
void MissionInfoPanel::Show(MissionConfigData& missionConfigData) {
    Setup(missionConfigData);
    GetSceneObject().SetActive(true);
    currentConfigData = &missionConfigData;

    const int suitable = missionConfigManager->GetSuitableThreatIndex(dataSO->CharacterClassLevel());
    const int playable = missionConfigData.GetPlayableThreat(suitable, runData->selectedDifficulty);
    textMissionName->SetTerm(missionConfigData.MissionName());
    bountyDisplay->SetActive(bountyManager->IsUnlocked() && bountyManager->IsInProgress());
    // The first playable threat is the lower bound. If the suitable search gives 0 and the first
    // playable is 1, threat 1 is chosen; if it gives 2, threat 2 stays.
    OnThreatBtnClicked(std::max(playable, missionConfigData.GetFirstPlayableThreat()));
}

void MissionInfoPanel::Hide() {
    GetSceneObject().SetActive(false);
}

void MissionInfoPanel::Setup(const MissionConfigData& missionConfigData) {
    for (const auto& button : threatBtnList) button->GetSceneObject().SetActive(false);
    bool open = false;
    // Goes from the highest threat down, because each check is told whether the one above it is
    // unlocked. Once threat 2 is found open, for example, threat 1 is checked with `open` true,
    // and its own result goes on to threat 0.
    for (int threat = MissionConfigData::ThreatPerDiff - 1; threat >= 0; --threat) {
        open = threatBtnList[threat]->CheckState(missionConfigData, threat, runData->selectedDifficulty, open).unlocked;
    }
}

// Needs an earlier `Show`, since it works on the mission kept from there. Choosing the same threat
// again refreshes its reward, which depends on completion at the new difficulty.
void MissionInfoPanel::OnDifficultyChanged(int /*newDiff*/) {
    Setup(*currentConfigData);
    OnThreatBtnClicked(selectedThreatIndex);
}

void MissionInfoPanel::OnThreatBtnClicked(int threatIndex) {
    for (const auto& button : threatBtnList) button->SetSelected(false);
    threatBtnList.at(threatIndex)->SetSelected(true);
    // The run gets the threat before `ShowLevels`, which names the threat from `runData`.
    selectedThreatIndex = runData->selectedThreat = threatIndex;

    const bool completed = currentConfigData->IsThreatCompleted(threatIndex, runData->selectedDifficulty);
    // A threat already completed at this difficulty has no first-clear reward. The null hides the
    // reward lines, and is also written to the run so that no reward from an earlier choice stays
    // there.
    RewardData* reward = completed ? nullptr : FirstTimeClearReward();
    ShowLevels();
    ShowFirstClearReward(reward);
    ShowBuffs();

    runData->firstClearReward = reward;
    currentConfigData->Value()->savedSelectedThreat = threatIndex;
    currentConfigData->Save(true);
    StartRoutine(DelayedRebuild());
}

void MissionInfoPanel::ShowLevels() {
    const Vec2Int recommended = missionConfigManager->GetRecLevelRange();
    textRecommendedPower->SetText(LevelRangeText(recommended.x, recommended.y));

    const Vec2Int drop = missionConfigManager->GetDropRange();
    // A low end of -2 is written as 0, and one of 12000 as 9999.
    const std::string dropText = LevelRangeText(std::clamp(drop.x, 0, HighestShownDropLevel), drop.y);
    for (const auto& text : {textArmorRange, textArtifactRange, textWeaponRange}) text->SetText(dropText);

    difficultyText->SetTerm(missionConfigManager->GetDifficultyText(runData->selectedThreat));

    const int level = dataSO->CharacterClassLevel();
    // Reaching the low end of the range is enough: for a range of 10 to 14, level 9 gets
    // `levelLowCol` and level 10 gets `levelEnoughCol`.
    const Color& color = level < recommended.x ? levelLowCol : levelEnoughCol;
    textPower->SetText(std::to_string(level));
    textPower->SetColor(color);
    textPowerLabel->SetColor(color);
}

// A null reward and one without lines look the same: all items and the label are hidden. Hiding
// the items first also clears what a longer reward left behind.
void MissionInfoPanel::ShowFirstClearReward(const RewardData* reward) {
    for (const auto& item : firstTimeClearItems) item->GetSceneObject().SetActive(false);
    const std::size_t lines = reward ? reward->Rewards().size() : 0;
    firstClearLabel->GetSceneObject().SetActive(lines > 0);
    for (std::size_t line = 0; line < lines; ++line) {
        RewardItemDisplay& item = *firstTimeClearItems.at(line);
        item.GetSceneObject().SetActive(true);
        item.SetReward(reward->Rewards()[line]);
    }
}

void MissionInfoPanel::ShowBuffs() {
    for (const auto& text : buffDisplayTexts) text->GetSceneObject().SetActive(false);
    const auto& buffs = currentConfigData->MissionBuffs();
    for (std::size_t place = 0; place < buffs.size(); ++place) {
        const std::string description = buffs[place]->GetDescription();
        // A buff without a description leaves its place hidden, and the later ones don't move up:
        // if buff 0 has no text, buff 1 still goes into label 1.
        if (description.empty()) continue;
        Label& text = *buffDisplayTexts.at(place);
        text.GetSceneObject().SetActive(true);
        text.SetText(description);
    }
}

// Waits for the end of the frame so that the texts and labels changed during it are all in place
// before the four layouts are measured again.
Routine MissionInfoPanel::DelayedRebuild() {
    co_await WaitEndOfFrame();
    for (const auto& rect : {powerClassDisplay, powerDisplay, normalRewardLabel, firstClearLabel}) {
        Layout::RebuildNow(*rect);
    }
}

void MissionInfoPanel::OnStartGameClick() {
    if (auto* home = FindObjectOfType<HomeRoomLauncher>()) home->OutRoom();
    // The mission and the starting power go into the run before `RunMonitor` plays it, so they are
    // there from its start.
    runData->SetupMissionConfig(currentConfigData.Get());
    runData->startHeroPower = dataSO->GetHeroPower();
    Ref(FindObjectOfType<RunMonitor>())->Play();
    if (startGameClickEvent) startGameClickEvent->Raise();
}

} // namespace Quorvane2::inline UI
